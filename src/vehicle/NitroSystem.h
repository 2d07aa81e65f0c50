#pragma once
// The level's nitro logic: a timed boost that raises the car's speed cap.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
}

namespace fw::game {

class NitroSystem : public Behaviour {
 public:
  float nitroTimer = 0.0f;
  float power = 0.0f;
  Ref<Rigidbody> player;
};

}  // namespace fw::game
