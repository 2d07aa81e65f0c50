#include "cargen/CarTemplate.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "cargen/CarDefinition.h"
#include "cargen/CarLooks.h"
#include "cargen/CarWreck.h"
#include "cargen/carChanger.h"
#include "level/PlayerExplosionRaycast.h"
#include "level/Sparcles.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "soundgen/SoundBank.h"
#include "vehicle/AshSuspension.h"
#include "vehicle/CarController.h"
#include "vehicle/CarSuppressionFix.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/FlipBonus.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/RecoverCar.h"
#include "vehicle/SkidMarks.h"
#include "vehicle/VehicleBalence.h"
#include "vehicle/VehicleEditor.h"
#include "vehicle/WheelVisual.h"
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
  const char* anchor;
  const char* skid;
  float side;  ///< -1 left, +1 right
  float end;   ///< +1 front, -1 rear
  bool isGroundedWheels::*flag;
  bool SkidMarks::*skidFlag;
};

constexpr WheelPlace kWheels[] = {
    {"FL rb", "tyre FL", "strut FL", "anchor FL", "skid FL", -1, 1, &isGroundedWheels::isFL,
     &SkidMarks::FL},
    {"FR rb", "tyre FR", "strut FR", "anchor FR", "skid FR", 1, 1, &isGroundedWheels::isFR,
     &SkidMarks::FR},
    {"RL rb", "tyre RL", "strut RL", "anchor RL", "skid RL", -1, -1, &isGroundedWheels::isRL,
     &SkidMarks::RL},
    {"RR rb", "tyre RR", "strut RR", "anchor RR", "skid RR", 1, -1, &isGroundedWheels::isRR,
     &SkidMarks::RR},
};

/// What the template keeps of one wheel for the car's components.
struct BuiltWheel {
  GameObject* wheel;
  Transform* tyre;  ///< the steering node
  Transform* look;  ///< the tyre mesh, turned by WheelVisual
  Transform* strut;
  Transform* anchor;
};

// The smoke kinds in SkidMarks' order; the rear wheels add the nitro flame.
constexpr struct {
  const char* name;
  ParticlePreset preset;
} kWheelParticles[] = {{"smoke", ParticlePreset::SkidSmoke},
                       {"sand", ParticlePreset::Sand},
                       {"debris", ParticlePreset::Debris},
                       {"nitro", ParticlePreset::NitroFlame}};

// The smoke blows up and back off the tyre; the flame straight back.
constexpr Vector3 kSmokeTurn{-40, 180, 0};
constexpr Vector3 kFlameTurn{-5, 180, 0};

void SkidAt(GameObject* wheel, const WheelPlace& p) {
  GameObject* node = Child(wheel, p.skid);
  auto* skid = node->AddComponent<SkidMarks>();
  skid->*p.skidFlag = true;
  const size_t kinds = p.end < 0 ? std::size(kWheelParticles) : std::size(kWheelParticles) - 1;
  for (size_t i = 0; i < kinds; ++i) {
    GameObject* go = Child(node, kWheelParticles[i].name);
    go->transform()->SetLocalEulerAngles(
        kWheelParticles[i].preset == ParticlePreset::NitroFlame ? kFlameTurn : kSmokeTurn);
    auto* system = go->AddComponent<ParticleSystem>();
    system->UsePreset(kWheelParticles[i].preset);
    system->settings().playOnAwake = false;
    // The wheels' flame is a long jet, seen from the side at a distance.
    if (kWheelParticles[i].preset == ParticlePreset::NitroFlame)
      system->settings().startSize = {0.5f, 0.8f};
    skid->particle.push_back(system);
  }
}

BuiltWheel Wheel(GameObject* root, Rigidbody* body, const CarDefinition& d, const WheelPlace& p,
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

  // The steering node (the controller turns the front ones), and under it the tyre's looks,
  // which WheelVisual rolls against the body's own roll.
  GameObject* tyre = Child(wheel, p.tyre);
  GameObject* look = Child(tyre, std::string(p.tyre) + " look");
  Show(look, looks.tyre, looks.tyreMaterials);
  SkidAt(wheel, p);

  // The strut stands at the hub, inside the tyre, and reaches up to its anchor on the body.
  const float inside = -p.side * (w.width * 0.5f + 0.05f);
  GameObject* strut = Child(wheel, p.strut, {inside, 0, 0});
  Show(strut, looks.strut, {looks.strutMaterial});
  const float anchorY = std::max(d.body.floor + d.body.height * 0.5f, w.y + 0.05f);
  GameObject* anchor = Child(root, p.anchor, {place.x + inside, anchorY, place.z});
  return {wheel, tyre->transform(), look->transform(), strut->transform(), anchor->transform()};
}

// The ray-cast suspension: one anchor per wheel carries it, and takes the wheel over when the
// car starts.
void RayCastSuspension(GameObject* root, Rigidbody* body, const CarDefinition& d,
                       const WheelPlace& p, GameObject* wheel) {
  GameObject* anchor = Child(root, std::string("suspension ") + (p.tyre + 5), {});
  anchor->transform()->SetLocalPosition(wheel->transform()->localPosition());
  auto* ash = anchor->AddComponent<AshSuspension>();
  ash->wheel = wheel->transform();
  ash->carRigidBody = body;
  ash->wheelRadius = d.wheels.radius;
  ash->springStrength = d.suspension.rayCastSpring;
  ash->springDamper = d.suspension.rayCastDamper;
}

// The set-up tool, switched off by the car's References, with the definition's own numbers:
// switched on as it comes, it leaves the car as it is.
void SetUpTool(GameObject* root, CarController* car, const CarDefinition& d,
               const std::vector<BuiltWheel>& wheels) {
  const CarWheels& w = d.wheels;
  auto* editor = root->AddComponent<VehicleEditor>();
  editor->SetEnabled(false);
  editor->wheelRadious = w.radius;
  editor->wheelYPosition = w.y;
  editor->FrontWheelsZPosition = w.offset + w.wheelbase * 0.5f;
  editor->RearWheelsZPosition = w.offset - w.wheelbase * 0.5f;
  editor->GapBetweenWheels = w.track * 0.5f;
  editor->SuspentionForce = d.suspension.spring;
  editor->Damper = d.suspension.damper;
  editor->DeltaRayLength = car->maxRayLength - w.radius + w.y;
  auto* refs = root->AddComponent<References>();
  refs->wheelFL = wheels[0].wheel->transform();
  refs->wheelFR = wheels[1].wheel->transform();
  refs->wheelRL = wheels[2].wheel->transform();
  refs->wheelRR = wheels[3].wheel->transform();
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
  std::vector<BuiltWheel> wheels;
  for (size_t i = 0; i < std::size(kWheels); ++i) {
    const BuiltWheel built = Wheel(root, body, d, kWheels[i], looks);
    wheels.push_back(built);
    *slots[i] = built.wheel;
    if (kWheels[i].end > 0) car->TurnTires.push_back(built.tyre);
    if (d.suspension.rayCast) RayCastSuspension(root, body, d, kWheels[i], built.wheel);
  }

  auto* visual = root->AddComponent<WheelVisual>();
  visual->frontWheelMesh = {wheels[0].look, wheels[1].look};
  visual->backWheelMesh = {wheels[2].look, wheels[3].look};
  visual->frontWheelCollider = wheels[0].wheel->transform();
  visual->rearWheelCollider = wheels[2].wheel->transform();
  auto* struts = root->AddComponent<CarSuppressionFix>();
  struts->anhorFL = wheels[0].anchor;
  struts->anhorFR = wheels[1].anchor;
  struts->anhorRL = wheels[2].anchor;
  struts->anhorRR = wheels[3].anchor;
  struts->suspensionFL = wheels[0].strut;
  struts->suspensionFR = wheels[1].strut;
  struts->suspensionRL = wheels[2].strut;
  struts->suspensionRR = wheels[3].strut;
  SetUpTool(root, car, d, wheels);
  return root;
}

void RegisterCarTemplates() {
  RegisterType<carChanger>();
  Resources::AddProvider("CARS/", [](std::string_view name, Scene into) -> GameObject* {
    CarDefinitionResult result = LoadCarDefinition(name);
    return result ? BuildCarTemplate(*result.definition, into) : nullptr;
  });
  // Every car has its wreck, for the destruction to swap in.
  RegisterWreckTemplates();
}

}  // namespace fw::game
