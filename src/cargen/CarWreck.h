#pragma once
// The wreck of a car, built from its definition like the car itself and served as the
// template "Destroy/<Name>_destroy" (the name the car object spawns with, and so the path the
// destruction loads):
//
//   <Name>_destroy      CarExplosion, throwing the pieces below from the car's middle
//     Body              the lower body with its bumpers, lights and wing: its own rigid body
//                       and box collider; the first piece, thrown five times harder
//     roof              the glasshouse with its roof, torn off as one piece
//     FL rb, FR rb, RL rb, RR rb
//                       the wheels, each a sphere on a rigid body, the tyre's looks as a child
//                       ("tyre FL", ...)
//
// The pieces keep the names the car's own objects have, stand where those stood, and are
// painted scorched. They are loose level objects (the props layer, no tag), so zones meant for
// the car never fire for a piece.

#include <string_view>

#include "platform/core/Scene.h"

namespace fw {
class GameObject;
}

namespace fw::game {

struct CarDefinition;

/// What a wreck template's name ends with, after the car's.
inline constexpr std::string_view kWreckSuffix = "_destroy";

/// Builds the wreck as a root object of `into` and returns it.
GameObject* BuildWreckTemplate(const CarDefinition& definition, Scene into);

/// Lets Resources::Load("Destroy/<Name>_destroy") build the wreck from content/cars/<Name>.json.
void RegisterWreckTemplates();

}  // namespace fw::game
