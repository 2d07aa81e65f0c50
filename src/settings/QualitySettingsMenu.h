#pragma once
// The graphics quality settings.

#include "platform/core/Component.h"

namespace fw::game {

class QualitySettingsMenu : public Behaviour {
 public:
  /// The player chose to see the frame-rate counter.
  static inline bool isShowFPS = false;
  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() { isShowFPS = false; }
};

}  // namespace fw::game
