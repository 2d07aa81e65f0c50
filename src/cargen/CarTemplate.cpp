#include "cargen/CarTemplate.h"

#include <algorithm>
#include <string>
#include <variant>

#include "cargen/CarDefinition.h"
#include "cargen/CarLooks.h"
#include "cargen/CarWreck.h"
#include "level/PlayerExplosionRaycast.h"
#include "level/Sparcles.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "soundgen/SoundBank.h"
#include "vehicle/CarController.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/FlipBonus.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/RecoverCar.h"
#include "vehicle/VehicleBalence.h"
#include "vehicle/isGroundedWheels.h"
#include "world/GameLayers.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

GameObject* Child(GameObject* parent, const std::string& name, Vector3 position = {}) {
  GameObject* go = GameObject::Create(name, parent->scene());
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(position);
  go->SetTag(parent->tag());
  go->SetLayer(parent->layer());
  return go;
}

void Show(GameObject* go, const std::shared_ptr<Mesh>& mesh,
          std::vector<std::shared_ptr<Material>> materials) {
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetSharedMaterials(std::move(materials));
}

BoxCollider* Box(GameObject* go, Vector3 centre, Vector3 size) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetCenter(centre);
  box->SetSize(size);
  return box;
}

void BodyColliders(GameObject* root, const CarBodyShape& b) {
  // The lower body with its bumpers, and the glasshouse above it.
  const float length = b.length + b.frontBumper + b.rearBumper;
  const float centreZ = b.offset + (b.frontBumper - b.rearBumper) * 0.5f;
  Box(root, {0, b.floor + b.height * 0.5f, centreZ}, {b.width, b.height, length});
  const float belt = b.floor + b.height;
  Box(root, {0, belt + b.cabinHeight * 0.5f, b.cabinOffset},
      {b.cabinWidth, b.cabinHeight, b.cabinLength});
  // The roof is its own object so that what touches it can be told from the rest.
  GameObject* roof = Child(root, "roof");
  Box(roof, {0, belt + b.cabinHeight + 0.04f, b.cabinOffset},
      {b.cabinWidth * 0.9f, 0.08f, b.cabinLength * 0.85f});
}

// The revving note and the idle are loops that run from the moment the car appears (the
// engine model sets their pitch and volume, the level's starter holds the idle back until the
// engine has caught); the rev limiter plays once each time the revs hit it.
constexpr float kEngineVolume = 0.5f;

AudioSource* EngineSound(GameObject* engine, const char* clip, bool running) {
  auto* source = engine->AddComponent<AudioSource>();
  source->clip = SoundBank::Get(clip);
  source->loop = running;
  source->playOnAwake = running;
  // Two loops and the rest of the level together stay clear of full scale.
  source->volume = kEngineVolume;
  return source;
}

// Levels run along world +X and the car is seen from the side: it stays on the track's line
// (no drifting across it); its turns are left free, a symmetric car on its springs keeps
// itself upright.
constexpr uint32_t kInPlane = RigidbodyConstraints::FreezePositionZ;

// How far above its holder's road a car's tyres start, so that it settles onto its springs.
constexpr float kSpawnClearance = 0.03f;

struct WheelPlace {
  const char* name;
  const char* tyre;
  const char* strut;
  float side;  ///< -1 left, +1 right
  float end;   ///< +1 front, -1 rear
  bool isGroundedWheels::*flag;
};

constexpr WheelPlace kWheels[] = {
    {"FL rb", "tyre FL", "strut FL", -1, 1, &isGroundedWheels::isFL},
    {"FR rb", "tyre FR", "strut FR", 1, 1, &isGroundedWheels::isFR},
    {"RL rb", "tyre RL", "strut RL", -1, -1, &isGroundedWheels::isRL},
    {"RR rb", "tyre RR", "strut RR", 1, -1, &isGroundedWheels::isRR},
};

GameObject* Wheel(GameObject* root, Rigidbody* body, const CarDefinition& d, const WheelPlace& p,
                  const CarLooks& looks) {
  const CarWheels& w = d.wheels;
  const Vector3 place(p.side * w.track * 0.5f, w.y, w.offset + p.end * w.wheelbase * 0.5f);
  GameObject* wheel = Child(root, p.name, place);
  wheel->SetTag("Wheel");
  wheel->SetLayer(GameLayers::kWheels);
  auto* rb = wheel->AddComponent<Rigidbody>();
  rb->SetMass(w.mass);
  rb->SetMaxAngularVelocity(w.maxSpin);
  rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
  rb->SetConstraints(kInPlane);
  auto* sphere = wheel->AddComponent<SphereCollider>();
  sphere->SetRadius(w.radius);
  sphere->SetFriction(w.friction);
  // The suspension: the wheel slides along the body's up axis on a spring, turns freely.
  auto* joint = wheel->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(body);
  joint->SetXMotion(ConfigurableJointMotion::Locked);
  joint->SetYMotion(ConfigurableJointMotion::Limited);
  joint->SetZMotion(ConfigurableJointMotion::Locked);
  joint->SetLinearLimit({d.suspension.travel});
  joint->SetYDrive({d.suspension.spring, d.suspension.damper});
  wheel->AddComponent<isGroundedWheels>()->*p.flag = true;
  wheel->AddComponent<GravityCustom>();

  GameObject* tyre = Child(wheel, p.tyre);
  Show(tyre, looks.tyre, looks.tyreMaterials);

  // The strut stands between the body's underside and the wheel centre.
  GameObject* strut = Child(root, p.strut);
  strut->transform()->SetLocalPosition(
      {place.x - p.side * (w.width * 0.5f + 0.05f), (d.body.floor + w.y) * 0.5f, place.z});
  Show(strut, looks.strut, {looks.strutMaterial});
  return wheel;
}

// The definition's values for the body's components, set through the type registry by the
// fields' own names.
void Tune(GameObject* root, const std::vector<CarComponentValues>& components) {
  for (const CarComponentValues& values : components) {
    const TypeInfo* type = TypeRegistry::Find(values.type);
    Component* target = type ? TypeRegistry::GetComponent(*root, values.type) : nullptr;
    if (!target) continue;
    void* instance = type->InstanceOf(target);
    for (const CarFieldValue& v : values.fields) {
      const FieldInfo* field = type->FindField(v.field);
      if (!field) continue;
      std::visit([&](const auto& value) { field->Set(instance, value); }, v.value);
    }
  }
}

}  // namespace

GameObject* BuildCarTemplate(const CarDefinition& d, Scene into) {
  const CarLooks looks = BuildCarLooks(d);
  const CarBodyShape& b = d.body;
  const CarWheels& w = d.wheels;

  GameObject* root = GameObject::Create(d.name, into);
  // A spawn holder marks the road surface: the car stands on its wheels just above it.
  root->transform()->SetLocalPosition({0, w.radius - w.y + kSpawnClearance, 0});
  root->SetTag("Player");
  root->SetLayer(GameLayers::kCar);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(d.mass);
  body->SetDrag(0.1f);
  body->SetAngularDrag(d.angularDrag);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  body->SetConstraints(kInPlane);
  BodyColliders(root, b);

  auto* car = root->AddComponent<CarController>();
  // The rays see the track and the props, never the car itself.
  car->m_RaycastLayers = GameLayers::kCarGroundRayMask;
  car->roof_RaycastLayers = GameLayers::kCarGroundRayMask;
  root->AddComponent<GravityCustom>();
  root->AddComponent<MaxVelocity>();
  auto* drift = root->AddComponent<DriftSystem>();
  auto* setup = root->AddComponent<Car_Initialization>();
  auto* balance = root->AddComponent<VehicleBalence>();
  balance->vehicleBody = body;
  // The recovery push waits, switched off, until something switches it on.
  auto* recover = root->AddComponent<RecoverCar>();
  recover->SetEnabled(false);
  balance->recoverCar = recover;
  Tune(root, d.components);
  // The body's contacts: sparks and a spoiled landing where it strikes something, and the
  // end of the run where its roof comes down.
  root->AddComponent<Sparcles>();
  root->AddComponent<PlayerExplosionRaycast>();

  GameObject* pitch = Child(root, "Pitch");
  pitch->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* flip = Child(root, "Flip")->AddComponent<FlipBonus>();
  flip->parent = pitch->transform();

  car->CentreOfMass = Child(root, "CentreOfMass", d.centreOfMass)->transform();
  car->fricAt = Child(root, "fricAt", {0, w.y, w.offset})->transform();
  // The down-press pushes between the axles, nearer the driven end.
  car->frontSphere =
      Child(root, "frontSphere", {0, b.floor, w.offset + w.wheelbase * 0.25f})->transform();
  car->backSphere =
      Child(root, "backSphere", {0, b.floor, w.offset - w.wheelbase * 0.25f})->transform();
  setup->cameraPoint = Child(root, "CameraPoint", LevelState::kCameraPoint)->transform();
  setup->flipBonus = flip;
  GameObject* engine = Child(root, "Engine");
  setup->engineSound = EngineSound(engine, "engine_rev", true);
  setup->maxRPM = EngineSound(engine, "engine_max_rpm", false);
  setup->engineIdle = EngineSound(engine, "engine_idle", true);

  GameObject* driftNode = Child(root, "Drift");
  drift->wallRunner = driftNode->transform();
  Show(Child(driftNode, "Body"), looks.body, looks.bodyMaterials);

  Ref<GameObject>* slots[] = {&car->FL, &car->FR, &car->RL, &car->RR};
  for (size_t i = 0; i < std::size(kWheels); ++i) {
    GameObject* wheel = Wheel(root, body, d, kWheels[i], looks);
    *slots[i] = wheel;
    if (kWheels[i].end > 0) car->TurnTires.push_back(wheel->transform()->GetChild(0));
  }
  return root;
}

void RegisterCarTemplates() {
  Resources::AddProvider("CARS/", [](std::string_view name, Scene into) -> GameObject* {
    CarDefinitionResult result = LoadCarDefinition(name);
    return result ? BuildCarTemplate(*result.definition, into) : nullptr;
  });
  // Every car has its wreck, for the destruction to swap in.
  RegisterWreckTemplates();
}

}  // namespace fw::game
