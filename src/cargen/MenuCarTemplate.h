#pragma once
// The menu car template, built from the same car definition as the in-level car: only its
// looks (the body and four tyres standing on the ground, no physics) and the record the car
// stand reads, CarPrefs:
//
//   <Name>_Menu       CarPrefs (display name, price, number in the car list); its local
//                     position lifts the car onto its tyres over the turntable's top
//     Body            the body mesh
//     tyre FL ...     the four tyres at their rest places
//
// The car faces its own +Z, as in the levels; the turntable turns it.

#include <string_view>

#include "platform/core/Scene.h"

namespace fw {
class GameObject;
}

namespace fw::game {

struct CarDefinition;

/// The menu template's resource name of a car: name + "_Menu".
inline constexpr std::string_view kMenuTemplateSuffix = "_Menu";

/// Builds the menu template of `definition` as a root object of `into` and returns it.
/// `carNumber` is the car's place in the car list (-1 when it is not in it).
GameObject* BuildMenuCarTemplate(const CarDefinition& definition, int carNumber, Scene into);

/// Lets Resources::Load("MENU/<name>_Menu") build the template from content/cars/<name>.json.
void RegisterMenuCarTemplates();

}  // namespace fw::game
