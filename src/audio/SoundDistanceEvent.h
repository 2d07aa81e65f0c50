#pragma once
// A sound that plays once, the first time the car comes within `distance` of this object.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SoundDistanceEvent : public Behaviour {
 public:
  float distance = 0.0f;  ///< how near the car must come
  Ref<AudioSource> sound;
  float calculatedDistance = 0.0f;  ///< the car's distance this frame
  bool active = true;               ///< not played yet

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<SoundDistanceEvent>& t);
};

}  // namespace fw::game
