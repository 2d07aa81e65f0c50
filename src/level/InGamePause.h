#pragma once
// The level's pause controller.

#include "platform/core/Component.h"

namespace fw::game {

class InGamePause : public Behaviour {
 public:
  bool isPaused = false;
};

}  // namespace fw::game
