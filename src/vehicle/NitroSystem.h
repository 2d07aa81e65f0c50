#pragma once
// The level's nitro logic: a timed boost that raises the car's speed cap. While nitroTimer
// runs the cap is held at 100 m/s; once it has run out the cap falls back to 40 at 30 m/s per
// second, and while the nitro is on (LevelState::nitro) a grounded car is pushed forward by
// `power` m/s per second. The pickups and the explosive barrels' boosts set the timer.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class NitroSystem : public Behaviour {
 public:
  static constexpr float kNitroCap = 100.0f;
  static constexpr float kNormalCap = 40.0f;
  /// How fast the cap falls back after the nitro, m/s per second.
  static constexpr float kCapFall = 30.0f;

  float nitroTimer = 0.0f;
  float power = 0.0f;
  Ref<Rigidbody> player;
  /// The level camera's animation controller; its "isActive" is switched off as the cap falls.
  Ref<Animator> cameraAnimator;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<NitroSystem>& t);
};

}  // namespace fw::game
