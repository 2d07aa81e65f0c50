#pragma once
// The car template's wiring into the level: the point the camera aims at, the engine sounds
// that fill the level's sound slots, and the flip tracker. The level reads cameraPoint and
// flipBonus when it spawns the car; before its first frame the car hands its engine sounds to
// the level's sound manager (a level without one has no engine sound).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FlipBonus;

class Car_Initialization : public Behaviour {
 public:
  Ref<Transform> cameraPoint;
  Ref<AudioSource> engineSound;
  Ref<AudioSource> maxRPM;
  Ref<AudioSource> engineIdle;
  Ref<FlipBonus> flipBonus;

  void OnStart() override;

  static void Reflect(TypeBuilder<Car_Initialization>& t);
};

}  // namespace fw::game
