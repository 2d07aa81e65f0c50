/*
 * Turns a car definition into its wreck: six loose rigid bodies under a root that has none of its
 * own, namely the lower body, the cabin and four wheels. Meshes and materials come from the same
 * builders as the intact car, and the pieces are placed from the same definition values, so the
 * wreck starts in the car's shape. Each piece's collider is handed to the root's explosion
 * component. A resource provider builds wrecks on request, finding the car by the name in front of
 * the wreck suffix.
 */
#include "cargen/CarWreck.h"

#include <string>

#include "cargen/CarDefinition.h"
#include "cargen/CarLooks.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/CarExplosion.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

// The pieces' masses as shares of the car's: light enough that the blast throws them well
// clear (a shell, most of the car's weight having been its engine and floor); the wheels
// keep their own.
constexpr float kBodyShare = 0.3f;
// The shares need not add up to one: a car of mass 1000 leaves a body of 300 and a cabin of 80.
constexpr float kCabinShare = 0.08f;

GameObject* Piece(GameObject* root, const std::string& name, Vector3 position, float mass) {
  GameObject* piece = GameObject::Create(name, root->scene());
  piece->transform()->SetParent(root->transform(), false);
  piece->transform()->SetLocalPosition(position);
  piece->SetLayer(GameLayers::kProps);
  auto* body = piece->AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetDrag(0.05f);
  body->SetAngularDrag(0.3f);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  return piece;
}

void Show(GameObject* go, const std::shared_ptr<Mesh>& mesh,
          std::vector<std::shared_ptr<Material>> materials) {
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetSharedMaterials(std::move(materials));
}

// Fire has been over it: the paint darkened towards soot and dulled, the lamps out.
std::vector<std::shared_ptr<Material>> Scorched(
    const std::vector<std::shared_ptr<Material>>& materials) {
  const Color soot(0.07f, 0.06f, 0.055f);
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(materials.size());
  // The order must stay as it came in, because materials match the mesh's sub-meshes by position.
  // Cloning leaves the source readable and unchanged: a red of 0.8 becomes 0.8 + (0.07 - 0.8) *
  // 0.45, about 0.47.
  for (const std::shared_ptr<Material>& m : materials) {
    std::shared_ptr<Material> burnt = m->Clone();
    burnt->name += " scorched";
    burnt->color = Color::Lerp(m->color, soot, 0.45f);
    burnt->color.a = 1.0f;
    burnt->emissionColor = Color::black();
    burnt->smoothness = m->smoothness * 0.4f;
    burnt->specular = m->specular * 0.5f;
    out.push_back(std::move(burnt));
  }
  return out;
}

// `side` is -1 left and +1 right, `end` is +1 front and -1 rear; both multiply half the track or
// wheelbase.
struct WheelPiece {
  const char* name;
  const char* tyre;
  float side;
  float end;
};

constexpr WheelPiece kWheels[] = {
    {"FL rb", "tyre FL", -1, 1},
    {"FR rb", "tyre FR", 1, 1},
    {"RL rb", "tyre RL", -1, -1},
    {"RR rb", "tyre RR", 1, -1},
};

}  // namespace

GameObject* BuildWreckTemplate(const CarDefinition& d, Scene into) {
  const CarBodyShape& b = d.body;
  const CarWheels& w = d.wheels;
  const float belt = b.floor + b.height;
  // The 0.08 allows for the roof slab and must match the shell collider's height below. The mesh
  // is shifted back by this centre and the piece placed at it, so the two cancel and the cabin
  // sits where the car had it.
  const Vector3 cabinCentre(0, belt + (b.cabinHeight + 0.08f) * 0.5f, b.cabinOffset);
  const CarLooks looks = BuildCarLooks(d);
  const CarWreckLooks wreck = BuildCarWreckLooks(d, cabinCentre);
  const std::vector<std::shared_ptr<Material>> paint = Scorched(looks.bodyMaterials);

  GameObject* root = GameObject::Create(d.name + std::string(kWreckSuffix), into);
  root->SetLayer(GameLayers::kProps);
  auto* explosion = root->AddComponent<CarExplosion>();

  // The lower body: the first piece, so the one thrown hardest.
  GameObject* body = Piece(root, "Body", {}, d.mass * kBodyShare);
  const float length = b.length + b.frontBumper + b.rearBumper;
  auto* hull = body->AddComponent<BoxCollider>();
  // Unequal bumpers shift the middle: 0.2 in front and 0.1 behind move it 0.05 forward.
  hull->SetCenter({0, b.floor + b.height * 0.5f, b.offset + (b.frontBumper - b.rearBumper) * 0.5f});
  hull->SetSize({b.width, b.height, length});
  Show(body, wreck.body, paint);
  explosion->overlapColliders.push_back(hull);

  // The glasshouse and roof, as the car's roof object is named.
  GameObject* cabin = Piece(root, "roof", cabinCentre, d.mass * kCabinShare);
  auto* shell = cabin->AddComponent<BoxCollider>();
  shell->SetSize({b.cabinWidth, b.cabinHeight + 0.08f, b.cabinLength});
  Show(cabin, wreck.cabin, paint);
  explosion->overlapColliders.push_back(shell);

  const std::vector<std::shared_ptr<Material>> tyres = Scorched(looks.tyreMaterials);
  for (const WheelPiece& p : kWheels) {
    // With track 1.6, wheelbase 2.6 and offset 0.1, the front left wheel lands at x -0.8, z 1.4.
    const Vector3 place(p.side * w.track * 0.5f, w.y, w.offset + p.end * w.wheelbase * 0.5f);
    GameObject* wheel = Piece(root, p.name, place, w.mass);
    auto* sphere = wheel->AddComponent<SphereCollider>();
    sphere->SetRadius(w.radius);
    sphere->SetFriction(w.friction);
    GameObject* tyre = GameObject::Create(p.tyre, into);
    tyre->transform()->SetParent(wheel->transform(), false);
    tyre->SetLayer(GameLayers::kProps);
    Show(tyre, looks.tyre, tyres);
    explosion->overlapColliders.push_back(sphere);
  }
  return root;
}

void RegisterWreckTemplates() {
  Resources::AddProvider("Destroy/", [](std::string_view name, Scene into) -> GameObject* {
    // A name that is only the suffix is refused too, as it would leave no car to load.
    if (name.size() <= kWreckSuffix.size() || !name.ends_with(kWreckSuffix)) return nullptr;
    const std::string_view car = name.substr(0, name.size() - kWreckSuffix.size());
    CarDefinitionResult result = LoadCarDefinition(car);
    return result ? BuildWreckTemplate(*result.definition, into) : nullptr;
  });
}

}  // namespace fw::game
