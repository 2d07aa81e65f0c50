#pragma once
// An explosive boost: a barrel that blows up under the car and throws it towards a target.
// When the car's body enters its trigger the car is stopped dead, its speed cap lifted for
// `duration` seconds of nitro (NitroSystem), the camera shakes and the pad rumbles (not for a
// silent boost, fakeNitro), and a physics step later the car gets the impulse (target − car)
// × powerUp, the blast's particles appear, the `enable` objects come on, the `disable` ones
// go off and the barrel itself goes. A silent boost with speedCheck lets cars slower than
// 40 m/s pass untouched. With `reload` the barrels' BarrelRestart brings it back.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Collider;
class GameObject;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class BarrelRestart;

class ExplosionPusher : public Behaviour {
 public:
  /// A silent boost with speedCheck ignores cars slower than this, m/s.
  static constexpr float kSilentFrom = 40.0f;
  /// The speed cap while the boost's nitro runs out (the nitro then holds it at 100).
  static constexpr float kLiftedCap = 1000.0f;

  /// Templates placed at the blast.
  std::vector<Ref<GameObject>> particle;
  std::vector<Ref<GameObject>> enable;
  std::vector<Ref<GameObject>> disable;
  /// The point the car is thrown towards.
  Ref<GameObject> directionInWorld;
  float powerUp = 0.0f;
  /// Seconds of raised speed cap.
  float duration = 5.0f;
  bool reload = false;
  bool shakeLow = false;
  bool fakeNitro = false;
  bool speedCheck = true;
  bool ExploAtPlayerPos = false;
  /// The car body, and the barrels' re-arming, taken before the first frame.
  Ref<Rigidbody> player;
  Ref<BarrelRestart> reloadScript;

  void OnStart() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<ExplosionPusher>& t);

 private:
  Routine Blast();
  // The body and its roof enter as separate colliders: one blast per arming.
  bool blasting_ = false;
};

}  // namespace fw::game
