#pragma once
// A nitro pickup. Switched on (by its NitroFire when the car drives through), it lifts the
// car's speed cap to 100, starts the level's nitro for ForceTimer seconds at nitroPower, shakes
// the camera over the whole burn and plays the nitro sound. A one-time pickup then goes; any
// other hides its can for the burn and comes back to be taken again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Nitro : public Behaviour {
 public:
  static constexpr float kShakeMagnitude = 4.0f;
  static constexpr float kShakeRoughness = 4.0f;

  /// Forward speed gained per second of the burn on the ground, m/s.
  float nitroPower = 20.0f;
  /// Seconds the burn lasts.
  float ForceTimer = 3.0f;
  /// The pickup's visible can.
  Ref<GameObject> nitroAni;
  /// Taken once, then gone.
  bool notRepeat = false;
  /// The sound manager's nitroEngine, taken when the pickup fires.
  Ref<AudioSource> nitroSound;

  void OnEnable() override;

  static void Reflect(TypeBuilder<Nitro>& t);

 private:
  Routine Reload();
};

}  // namespace fw::game
