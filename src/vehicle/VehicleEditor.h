#pragma once
// The set-up tool for a car: from a few numbers (wheel size and height, where the axles are,
// how far apart the wheels stand, the spring and damper) it lays out the four wheels, sizes
// their spheres, tunes their suspension joints and sets the ground ray's length to match,
// every frame while it is switched on, so a car can be tuned live. A finished car carries
// References, which keeps the tool switched off; switching References off hands the car to
// the tool.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarController;

class VehicleEditor : public Behaviour {
 public:
  float wheelRadious = 0.34f;
  float wheelYPosition = -0.5f;
  float FrontWheelsZPosition = 1.5f;
  float RearWheelsZPosition = -1.5f;
  float GapBetweenWheels = 1.0f;
  float SuspentionForce = 10000.0f;
  float Damper = 100.0f;
  float DeltaRayLength = 0.1f;
  /// The ground ray's start, as References last gave it.
  Ref<Transform> GroundRayPt;
  Ref<CarController> carController;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<VehicleEditor>& t);
};

/// The car's named parts for the set-up tool. While it is on, the tool is off.
class References : public Behaviour {
 public:
  Ref<Transform> GroundRayPt;
  /// The group the four wheels hang from.
  Ref<Transform> wheels;
  Ref<Transform> wheelFL, wheelFR, wheelRL, wheelRR;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<References>& t);
};

}  // namespace fw::game
