#pragma once
// A sound whose volume falls with the listener camera's distance to the nearest of its sound
// points: full (maxVolume) up to minDistance, silent from maxDistance on. The listener is the
// level's chase camera, or menuCamera on the menu. A trap's sound (trapSound) is not started
// here: the trap starts it, and from then on its volume follows the distance like any other.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"

namespace fw {
class AudioSource;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DistanceSound : public Behaviour {
 public:
  std::vector<Ref<Transform>> audioPlayer;  ///< the sound points (this object when empty)
  float minDistance = 0.0f;
  float maxDistance = 200.0f;
  float maxVolume = 1.0f;
  bool menu = false;          ///< heard from menuCamera rather than the chase camera
  Ref<Transform> menuCamera;  ///< the menu's camera
  bool trapSound = false;     ///< started by its trap, not here

  Ref<AudioSource> sound;  ///< the own source
  Curve soundCurve;        ///< volume by distance
  float distance = 0.0f;   ///< this frame's distance to the nearest sound point

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<DistanceSound>& t);

 private:
  const Transform* Listener() const;
};

}  // namespace fw::game
