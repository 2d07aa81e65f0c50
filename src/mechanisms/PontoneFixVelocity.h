#pragma once
// Pontoons settle when the level starts: a second later their motion is stopped, so the car
// finds them floating still.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class PontoneFixVelocity : public Behaviour {
 public:
  static constexpr float kSettleSeconds = 1.0f;

  std::vector<Ref<Rigidbody>> rb;

  void OnStart() override;

  Routine Settle();

  static void Reflect(TypeBuilder<PontoneFixVelocity>& t);
};

}  // namespace fw::game
