#pragma once
// A zone that switches parts of the track on and off when the car body passes through it.
// A vertical loop uses two: the road in and out must pass through the lower parts of the
// ring that the car is not driving on, so those parts are solid only while the car needs
// them (and drawn as glass while they are not).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class TrackSwitchZone : public Behaviour {
 public:
  std::vector<Ref<GameObject>> turnOn;
  std::vector<Ref<GameObject>> turnOff;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<TrackSwitchZone>& t);
};

}  // namespace fw::game
