#pragma once
// The in-level car template, built from a car definition:
//
//   <Name>            tag "Player", layer Car: the body's rigid body and box colliders,
//                     CarController, GravityCustom, MaxVelocity, DriftSystem, Car_Initialization,
//                     VehicleBalence, RecoverCar (switched off), Sparcles (the body's
//                     contacts), PlayerExplosionRaycast (the roof's, switched off)
//     roof            a thin box collider on the cabin top (tag "Player"); the roof ray starts
//                     at the body's origin and looks up through it
//     Pitch           local Euler (0, 90, 0): its world Euler z is the car's pitch
//     Flip            FlipBonus, reading Pitch
//     CentreOfMass, fricAt, frontSphere, backSphere, CameraPoint
//     Engine          the engine, max-revs and idle sound sources
//     Drift           DriftSystem's yaw node; holds the looks ("Body")
//     strut FL ...    the suspension struts' looks
//     FL rb, FR rb, RL rb, RR rb
//                     tag "Wheel", layer Wheels: a sphere on a rigid body of its own, joined to
//                     the body by a ConfigurableJoint whose vertical drive is the suspension,
//                     isGroundedWheels, GravityCustom; the tyre's looks as a child ("tyre")
//
// The car faces its own +Z; the level turns its spawn holders to face world +X. A holder marks
// the road surface: the template's own local position lifts the car by its ride height (wheel
// radius less the wheels' y, and a few centimetres), so every car spawns on its tyres.

#include "platform/core/Scene.h"

namespace fw {
class GameObject;
}

namespace fw::game {

struct CarDefinition;

/// Builds the template as a root object of `into` and returns it.
GameObject* BuildCarTemplate(const CarDefinition& definition, Scene into);

/// Lets Resources::Load("CARS/<name>") build the template from content/cars/<name>.json, and
/// Resources::Load("Destroy/<name>_destroy") its wreck (cargen/CarWreck.h).
void RegisterCarTemplates();

}  // namespace fw::game
