#pragma once
// The engine starter: cranks once when the level begins, holding the idle back until the
// engine has caught (a second into the starter's clip), then lets the idle run and switches
// itself off.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class StartEngine : public Behaviour {
 public:
  /// Seconds into the starter's clip at which the idle takes over.
  static constexpr float kCaught = 1.0f;

  Ref<AudioSource> startEngine;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<StartEngine>& t);
};

}  // namespace fw::game
