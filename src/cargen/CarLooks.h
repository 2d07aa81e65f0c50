#pragma once
// The looks of a car, built from simple shapes in its colours: the body (lower body with a
// sloping bonnet, glasshouse and roof, bumpers, side skirts, lights, an optional rear wing) as
// one mesh with a sub-mesh per material, a tyre with its rim, and a suspension strut.

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fw::game {

struct CarDefinition;

/// The scale that makes the strut's rod its true size (CarSuppressionFix stretches it).
inline constexpr float kStrutThicken = 20.0f;
inline constexpr float kStrutStretch = 46.0f;

struct CarLooks {
  std::shared_ptr<Mesh> body;
  /// paint, trim, glass, head lights, tail lights: one per sub-mesh of `body`.
  std::vector<std::shared_ptr<Material>> bodyMaterials;
  /// A tyre lying along x (its axle), centred on the wheel.
  std::shared_ptr<Mesh> tyre;
  /// tyre, rim.
  std::vector<std::shared_ptr<Material>> tyreMaterials;
  /// A rod along +z from its origin, made to be stretched: at the local scale
  /// (kStrutThicken, kStrutThicken, length × kStrutStretch) it is `length` long.
  std::shared_ptr<Mesh> strut;
  std::shared_ptr<Material> strutMaterial;
};

CarLooks BuildCarLooks(const CarDefinition& definition);

/// The body's looks in the two pieces a wreck breaks into: the lower body (with bumpers,
/// lights and wing, in the car's own axes) and the glasshouse with its roof (centred on
/// `cabinCentre`, given in the car's axes). Sub-meshes as CarLooks::bodyMaterials.
struct CarWreckLooks {
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> cabin;
};
CarWreckLooks BuildCarWreckLooks(const CarDefinition& definition, const Vector3& cabinCentre);

}  // namespace fw::game
