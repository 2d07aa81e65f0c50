#pragma once
// Starts its own source part-way into the clip whenever it is switched on, so that several
// copies of one loop (machines, waves) do not play in step.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SoundStartFrom : public Behaviour {
 public:
  float startTime = 0.0f;  ///< seconds into the clip
  Ref<AudioSource> source;

  void OnEnable() override;

  static void Reflect(TypeBuilder<SoundStartFrom>& t);
};

}  // namespace fw::game
