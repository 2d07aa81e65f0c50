#pragma once
// A trigger at a creaking bridge's end: the car passing through starts a new creak.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SoundBridgeRemaster;

class BridgeSoundDestroyer : public Behaviour {
 public:
  Ref<SoundBridgeRemaster> sound;  ///< the bridge

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<BridgeSoundDestroyer>& t);
};

}  // namespace fw::game
