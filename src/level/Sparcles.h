#pragma once
// The car body's contact with the world: where the body (not a wheel) strikes something, the
// level's spark object flies sparks off the spot with its sound, and the flip tracker learns
// that the body is down on something (FlipBonus::isOnRoof) until the contact ends: a jump
// whose body strikes before its wheels has its flips dropped. A car lying on its roof in a
// trap is down by this, as a car on its wheels is by its grounding, so the trap's countdown
// runs for it too.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Sparcles : public Behaviour {
 public:
  /// The spark object's sound, taken before the first frame.
  Ref<AudioSource> audio;

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  static void Reflect(TypeBuilder<Sparcles>& t);
};

}  // namespace fw::game
