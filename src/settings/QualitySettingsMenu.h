#pragma once
// The graphics quality settings.

#include "platform/core/Component.h"

namespace fw::game {

class QualitySettingsMenu : public Behaviour {
 public:
  /// The player chose to see the frame-rate counter.
  static inline bool isShowFPS = false;
};

}  // namespace fw::game
