#pragma once
// A level's one big shake. Set as a volcano, it fires when the car drives into its trigger
// zone; otherwise it fires when the car first comes within 100 m of it. Either way it fires
// once a level.

#include "platform/core/Component.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class BigShake : public Behaviour {
 public:
  static constexpr float kRange = 100.0f;

  /// The zone form: the car entering the trigger sets it off.
  bool volcano = false;
  /// The shake has fired.
  bool shakeInProgress = false;

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<BigShake>& t);
};

}  // namespace fw::game
