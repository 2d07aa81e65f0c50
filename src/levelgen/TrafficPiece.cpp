// "traffic": a stretch of town road `length` metres long with cars driving along it, a short
// tunnel at each end that they come out of and go into. `cars` cars drive in the car's own
// lane at `speed` (negative: towards the start, into the car's face), spaced evenly, the first
// `phase` of a spacing along; `farCars` more drive in the far lane at `farSpeed`, beside the
// car and never in its way. A lane's cars come round for as long as the level runs (a car
// that goes into one tunnel comes out of the other). They are road cars tagged "traffic":
// whatever else runs into one (the player's car, a loose wheel of another wreck is traffic
// too) crashes it: it loses its wheels, its burnt shell is thrown on with a fireball, and it
// is gone 7 s later.
//
// "police" (a point piece): a police car on the road at its place, facing `direction` (1
// along the level, -1 back), with its lights flashing. It drives `travel` metres at `speed`
// and then stands. Landed on (something over its roof when anything touches it) it is
// crushed flat where it is and stays as a wreck the car can drive over; hit by a trap or a
// scripted prop it is crushed too. With `roadCar` it is also a road car: run into, it is
// thrown like the traffic.
//
// The cars are drawn from simple shapes (body with a sloping bonnet, glasshouse and roof,
// bumpers, lights, wheels with rims) in a few body styles and colours.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/SurfacePiece.h"
#include "mechanisms/SimpleMove.h"
#include "mechanisms/TrafficLane.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/GravityCustom.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

// Where the lanes run across the deck (world z): the car's own lane down the middle, the far
// lane behind it, clear of a car in the middle (cars are under 2 m wide).
constexpr float kOwnLane = 0.0f;
constexpr float kFarLane = 2.6f;
constexpr float kCarMass = 300.0f;
// A crashed road car's shell is thrown on at about 10 m/s: 50 × this, over its mass.
constexpr int kThrow = 60;

// ---------------------------------------------------------------------------------------------
// The cars' looks.

enum class Style { Saloon, Hatch, Van, Taxi, Police };

// The sub-meshes of a car's body, one material each.
enum Part { kPaint, kTrim, kGlass, kHeadLights, kTailLights, kTyres, kRims, kAccent, kParts };

struct Shape {
  float length = 4.2f, width = 1.8f;
  float floor = 0.3f, body = 0.6f;  // underside above the road, lower body's height
  float cabinLength = 2.1f, cabinHeight = 0.55f, cabinOffset = -0.25f;
  float wheel = 0.34f, wheelbase = 2.6f;
  bool boxy = false;  // a van: the cabin runs to the tail and only its front is glass
};

Shape ShapeOf(Style style) {
  Shape s;
  switch (style) {
    case Style::Hatch:
      s.length = 3.7f;
      s.cabinLength = 2.0f;
      s.cabinOffset = -0.45f;
      s.cabinHeight = 0.6f;
      s.wheelbase = 2.4f;
      break;
    case Style::Van:
      s.length = 4.8f;
      s.width = 1.9f;
      s.body = 0.75f;
      s.cabinLength = 3.9f;
      s.cabinHeight = 0.85f;
      s.cabinOffset = -0.35f;
      s.wheel = 0.37f;
      s.wheelbase = 3.0f;
      s.boxy = true;
      break;
    case Style::Police:
      s.length = 4.5f;
      s.width = 1.85f;
      s.wheelbase = 2.8f;
      break;
    case Style::Saloon:
    case Style::Taxi:
      break;
  }
  return s;
}

struct Placed3 {
  MeshData mesh;
  Vector3 at;
  int part;
  Quaternion turn = Quaternion::identity();
};

MeshData CarMesh(Style style, bool crushed) {
  const Shape s = ShapeOf(style);
  std::vector<Placed3> p;
  const float front = s.length * 0.5f, rear = -s.length * 0.5f;
  // A wreck sits on the road on its rims, its roof pushed in.
  const float floor = crushed ? 0.12f : s.floor;
  const float body = crushed ? s.body * 0.65f : s.body;
  const float belt = floor + body;
  const float nose = body * 0.3f;
  const float low = body - nose;
  // Lower body and the bonnet sloping to the nose.
  p.push_back({MeshBuilder::RoundedBox({s.width, low, s.length}, 0.12f),
               {0, floor + low * 0.5f, 0},
               kPaint});
  const float cabinFront = s.cabinOffset + s.cabinLength * 0.5f;
  const float slope = std::max(front - cabinFront, 0.3f);
  const float slab = s.length - slope;
  p.push_back({MeshBuilder::RoundedBox({s.width, nose, slab}, 0.08f),
               {0, floor + low + nose * 0.5f, rear + slab * 0.5f},
               kPaint});
  p.push_back({MeshBuilder::Wedge({slope, nose, s.width}),
               {0, floor + low + nose * 0.5f, front - slope * 0.5f},
               kPaint,
               Quaternion::Euler(0, 90, 0)});
  // The glasshouse under a painted roof; a van's is painted behind its front windows.
  const float cabinHeight = crushed ? s.cabinHeight * 0.25f : s.cabinHeight;
  const float cw = s.width - 0.2f;
  if (s.boxy) {
    const float glass = 1.1f;
    p.push_back({MeshBuilder::RoundedBox({cw, cabinHeight, glass}, 0.08f),
                 {0, belt + cabinHeight * 0.5f, cabinFront - glass * 0.5f},
                 kGlass});
    p.push_back(
        {MeshBuilder::RoundedBox({cw + 0.02f, cabinHeight, s.cabinLength - glass}, 0.08f),
         {0, belt + cabinHeight * 0.5f, cabinFront - glass - (s.cabinLength - glass) * 0.5f},
         kPaint});
  } else {
    p.push_back({MeshBuilder::RoundedBox({cw, cabinHeight, s.cabinLength}, 0.1f),
                 {0, belt + cabinHeight * 0.5f, s.cabinOffset},
                 kGlass});
    // Pillars between the windows.
    for (float side : {-1.0f, 1.0f}) {
      p.push_back({MeshBuilder::Box({0.04f, cabinHeight, 0.12f}),
                   {side * (cw * 0.5f + 0.005f), belt + cabinHeight * 0.5f, s.cabinOffset},
                   kPaint});
    }
  }
  p.push_back({MeshBuilder::RoundedBox({cw + 0.04f, 0.08f, s.cabinLength * 0.92f}, 0.035f),
               {0, belt + cabinHeight + 0.03f, s.cabinOffset},
               kPaint});
  // Bumpers, sills and the lights.
  p.push_back({MeshBuilder::RoundedBox({s.width * 0.96f, 0.22f, 0.16f}, 0.05f),
               {0, floor + 0.13f, front + 0.07f},
               kTrim});
  p.push_back({MeshBuilder::RoundedBox({s.width * 0.96f, 0.22f, 0.16f}, 0.05f),
               {0, floor + 0.13f, rear - 0.07f},
               kTrim});
  p.push_back(
      {MeshBuilder::Box({s.width + 0.03f, 0.08f, s.length * 0.62f}), {0, floor + 0.04f, 0}, kTrim});
  if (!crushed) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (s.width * 0.5f - 0.22f);
      p.push_back({MeshBuilder::Box({0.28f, 0.12f, 0.05f}),
                   {x, floor + low * 0.72f, front + 0.01f},
                   kHeadLights});
      p.push_back({MeshBuilder::Box({0.28f, 0.12f, 0.05f}),
                   {x, floor + low * 0.72f, rear - 0.01f},
                   kTailLights});
    }
  }
  // Style marks: a taxi's roof sign, a police car's door stripe.
  if (style == Style::Taxi && !crushed) {
    p.push_back({MeshBuilder::RoundedBox({0.7f, 0.2f, 0.3f}, 0.05f),
                 {0, belt + cabinHeight + 0.17f, s.cabinOffset},
                 kAccent});
  }
  if (style == Style::Police) {
    p.push_back({MeshBuilder::Box({s.width + 0.02f, low * 0.45f, s.length * 0.5f}),
                 {0, floor + low * 0.5f, s.cabinOffset},
                 kAccent});
  }
  // The wheels: a crushed car has lost them (they roll off as loose parts).
  if (!crushed) {
    for (float side : {-1.0f, 1.0f}) {
      for (float axle : {-1.0f, 1.0f}) {
        const Vector3 at(side * (s.width * 0.5f - 0.1f), s.wheel, axle * s.wheelbase * 0.5f);
        p.push_back({CylinderX(s.wheel, 0.26f, 20), at, kTyres});
        p.push_back({CylinderX(s.wheel * 0.6f, 0.28f, 14), at, kRims});
      }
    }
  }
  std::vector<MergePart> parts;
  parts.reserve(p.size());
  for (const Placed3& piece : p)
    parts.push_back(
        {&piece.mesh, Matrix4x4::TRS(piece.at, piece.turn, Vector3::one()), piece.part});
  return Merge(parts);
}

std::shared_ptr<Material> Paint(const std::string& name, Color colour, float smoothness,
                                float glow = 0.0f) {
  auto m = Material::Create(name);
  m->color = colour;
  m->smoothness = smoothness;
  if (glow > 0.0f) {
    m->emissionColor = colour * glow;
    m->emissionColor.a = 1.0f;
  }
  return m;
}

// The town's paints, taken in turn.
const Color kPaints[] = {
    {0.16f, 0.36f, 0.72f}, {0.86f, 0.86f, 0.84f}, {0.62f, 0.1f, 0.12f}, {0.2f, 0.52f, 0.36f},
    {0.3f, 0.31f, 0.34f},  {0.92f, 0.5f, 0.14f},  {0.55f, 0.7f, 0.82f}, {0.12f, 0.12f, 0.14f},
};

std::vector<std::shared_ptr<Material>> CarMaterials(const std::string& name, Style style,
                                                    Color paint, bool burnt) {
  Color accent = paint;
  if (style == Style::Taxi) accent = Color(1.0f, 0.95f, 0.7f);
  if (style == Style::Police) accent = Color(0.08f, 0.16f, 0.45f);
  if (burnt) {
    paint = Color(0.13f, 0.12f, 0.11f);
    accent = Color(0.1f, 0.1f, 0.1f);
  }
  return {
      Paint(name + " paint", paint, burnt ? 0.05f : 0.75f),
      Paint(name + " trim", Color(0.1f, 0.1f, 0.11f), 0.3f),
      Paint(name + " glass", burnt ? Color(0.05f, 0.05f, 0.05f) : Color(0.12f, 0.17f, 0.24f),
            0.92f),
      Paint(name + " head lights", Color(1.0f, 0.96f, 0.8f), 0.8f, 1.2f),
      Paint(name + " tail lights", Color(0.85f, 0.06f, 0.04f), 0.8f, 1.0f),
      Paint(name + " tyres", Color(0.07f, 0.07f, 0.07f), 0.15f),
      Paint(name + " rims", Color(0.72f, 0.74f, 0.76f), 0.8f),
      Paint(name + " accent", accent, 0.7f, style == Style::Taxi ? 0.6f : 0.0f),
  };
}

MeshRenderer* DrawCar(GameObject* object, Style style,
                      const std::vector<std::shared_ptr<Material>>& m, bool crushed) {
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(CarMesh(style, crushed), object->name()));
  renderer->SetSharedMaterials(m);
  return renderer;
}

// A child object at a place in its parent's frame.
GameObject* Child(const std::string& name, Transform* parent, Vector3 local) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(local);
  go->transform()->SetLocalRotation(Quaternion::identity());
  return go;
}

BoxCollider* CarBox(GameObject* object, const Shape& s, float top, float bottom) {
  object->SetLayer(GameLayers::kProps);
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize({s.width, top - bottom, s.length + 0.3f});
  box->SetCenter({0, (top + bottom) * 0.5f, 0});
  return box;
}

// A solid hump along z, `length` long at its top and `height` high, ramping down to the road
// over a metre beyond each end; `y` is the road's height in the object's frame.
std::shared_ptr<const TriangleMesh> Hump(float width, float length, float height, float y) {
  auto mesh = std::make_shared<TriangleMesh>();
  const float a = length * 0.5f + 0.9f, b = length * 0.5f - 0.8f, w = width * 0.5f;
  const Vector2 profile[4] = {{-a, 0}, {-b, height}, {b, height}, {a, 0}};
  for (float x : {-w, w}) {
    for (const Vector2& p : profile)
      mesh->vertices.push_back({x, y + p.y, p.x});
  }
  auto quad = [&](uint32_t i, uint32_t j, uint32_t k, uint32_t l) {
    mesh->indices.insert(mesh->indices.end(), {i, j, k, i, k, l});
  };
  for (uint32_t i = 0; i < 3; ++i)
    quad(i, i + 1, i + 5, i + 4);  // the top: up, along, down
  quad(0, 4, 7, 3);                // the underside
  quad(0, 1, 2, 3);                // its two sides
  quad(4, 7, 6, 5);
  return mesh;
}

// A burst of fire where a car crashes, shown with the wreck.
GameObject* Fireball(const std::string& name, Transform* parent, Vector3 local) {
  GameObject* fire = Child(name, parent, local);
  fire->AddComponent<ParticleSystem>()->UsePreset(ParticlePreset::Explosion);
  fire->SetActive(false);
  return fire;
}

// ---------------------------------------------------------------------------------------------
// "traffic"

struct TrafficSettings {
  float length = 80.0f;
  float tunnel = 10.0f;
  int cars = 3;
  float speed = 8.0f;
  int farCars = 4;
  float farSpeed = -12.0f;
  float phase = 0.0f;
};

class TrafficPiece : public SurfacePiece {
 public:
  explicit TrafficPiece(const TrafficSettings& s)
      : SurfacePiece(s.length, 1, SurfaceLook::Asphalt), s_(s) {}
  float Height(float) const override { return 0.0f; }

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x + s_.length * 0.5f, start.y, 0.0f});
    Transform* t = root->transform();
    Markings(level, t);
    if (s_.tunnel > 0.0f) {
      Tunnel(level, t, start.x, true);
      Tunnel(level, t, start.x + s_.length - s_.tunnel, false);
    }
    // The lanes turn round in the middle of the tunnels, out of sight.
    const float x0 = start.x + s_.tunnel * 0.5f;
    const float x1 = start.x + s_.length - s_.tunnel * 0.5f;
    int painted = static_cast<int>(id.size());
    Lane(level, t, "lane", kOwnLane, s_.cars, s_.speed, x0, x1, painted);
    Lane(level, t, "far lane", kFarLane, s_.farCars, s_.farSpeed, x0, x1, painted);
  }

 private:
  void Lane(LevelBuild& level, Transform* parent, const std::string& name, float z, int count,
            float speed, float x0, float x1, int& painted) const {
    if (count <= 0 || std::abs(speed) < 1e-3f) return;
    GameObject* lane = level.Object(id + " " + name, {(x0 + x1) * 0.5f, start.y, z}, parent);
    auto* flow = lane->AddComponent<TrafficLane>();
    const bool forward = speed > 0.0f;
    flow->start = {forward ? x0 : x1, start.y, z};
    flow->end = {forward ? x1 : x0, start.y, z};
    // Nothing comes out of the tunnel onto the car.
    flow->clearance = 14.0f;
    const float along = x1 - x0;
    const float spacing = along / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const float d = spacing * (static_cast<float>(i) + s_.phase);
      const float x = forward ? x0 + d : x1 - d;
      static constexpr Style kStyles[] = {Style::Saloon, Style::Hatch, Style::Van,
                                          Style::Saloon, Style::Taxi,  Style::Hatch};
      const Style style = kStyles[painted % 6];
      const Color paint = style == Style::Taxi ? Color(0.98f, 0.78f, 0.1f) : kPaints[painted % 8];
      ++painted;
      SimpleMove* car =
          RoadCar(level, lane->transform(), id + " " + name + " car " + std::to_string(i + 1),
                  {x, start.y, z}, forward, std::abs(speed), style, paint);
      flow->cars.push_back(car);
    }
  }

  SimpleMove* RoadCar(LevelBuild& level, Transform* parent, const std::string& name, Vector3 at,
                      bool forward, float speed, Style style, Color paint) const {
    const Shape s = ShapeOf(style);
    GameObject* car = level.Object(name, at, parent);
    car->transform()->SetRotation(Quaternion::Euler(0, forward ? 90.0f : -90.0f, 0));
    car->SetTag("traffic");
    car->SetLayer(GameLayers::kProps);
    Rigidbody* body = KinematicBody(car);
    body->SetMass(kCarMass);
    car->AddComponent<GravityCustom>();  // pulls only once a crash has let the body go
    Transform* ct = car->transform();

    // The car as it drives: its looks and its solid.
    GameObject* model = Child(name + " model", ct, Vector3::zero());
    model->SetTag("traffic");
    DrawCar(model, style, CarMaterials(name, style, paint, false), false);
    CarBox(model, s, s.floor + s.body + s.cabinHeight + 0.1f, 0.15f);

    // Shown at the crash: the burnt shell, thrown on with the car's body, and its fireball.
    GameObject* shell = Child(name + " shell", ct, Vector3::zero());
    shell->SetTag("traffic");
    DrawCar(shell, style, CarMaterials(name + " burnt", style, paint, true), true);
    CarBox(shell, s, 0.12f + s.body + s.cabinHeight * 0.4f, 0.05f);
    shell->SetActive(false);
    GameObject* fire = Fireball(name + " fire", ct, {0, 1.0f, 0});

    // Let go at the crash: the four wheels, which roll off on their own.
    GameObject* wreck = Child(name + " wheels", ct, Vector3::zero());
    auto tyres = Paint(name + " loose tyre", Color(0.07f, 0.07f, 0.07f), 0.15f);
    for (float side : {-1.0f, 1.0f}) {
      for (float axle : {-1.0f, 1.0f}) {
        GameObject* wheel =
            Child(name + " wheel", wreck->transform(),
                  {side * (s.width * 0.5f + 0.05f), s.wheel, axle * s.wheelbase * 0.5f});
        wheel->SetTag("traffic");
        wheel->SetLayer(GameLayers::kProps);
        level.Draw(wheel, CylinderX(s.wheel, 0.26f, 20), tyres, false);
        auto* wb = wheel->AddComponent<Rigidbody>();
        wb->SetMass(20.0f);
        wb->SetUseGravity(false);
        wheel->AddComponent<GravityCustom>();
        wheel->AddComponent<SphereCollider>()->SetRadius(s.wheel);
      }
    }
    wreck->SetActive(false);

    auto* move = car->AddComponent<SimpleMove>();
    move->roadCar = true;
    move->speed = speed;
    move->ExplosionEvent = true;
    move->mesh = model;
    move->coll = wreck;
    move->particles = {shell, fire};
    move->explosionMass = kThrow;
    return move;
  }

  // A dashed line between the lanes.
  void Markings(LevelBuild& level, Transform* parent) const {
    std::vector<MeshData> dashes;
    const float z = (kOwnLane + kFarLane) * 0.5f + 0.2f;
    for (float x = s_.tunnel + 1.0f; x + 3.0f < s_.length - s_.tunnel; x += 6.0f)
      dashes.push_back(Placed(MeshBuilder::Box({3.0f, 0.02f, 0.16f}),
                              {start.x + x + 1.5f, start.y + 0.012f, z}));
    if (dashes.empty()) return;
    level.Draw(level.Object(id + " markings", Vector3::zero(), parent), Merged(dashes),
               LevelMaterialOf(LevelMaterial::EdgeLine));
  }

  // A short tunnel over the road: walls in front and behind, a roof, portals with striped
  // frames and a lamp at each mouth. Seen from the side it hides the lane's turning point.
  void Tunnel(LevelBuild& level, Transform* parent, float x, bool first) const {
    const float len = s_.tunnel, y = start.y;
    const float h = 5.0f, wall = 0.6f, half = Track::kWidth * 0.5f + 0.4f;
    const std::string name = id + (first ? " tunnel in" : " tunnel out");
    std::vector<MeshData> concrete;
    for (float z : {-half - wall * 0.5f, half + wall * 0.5f})
      concrete.push_back(
          Placed(MeshBuilder::Box({len, h, wall}, 0.25f), {x + len * 0.5f, y + h * 0.5f, z}));
    concrete.push_back(Placed(MeshBuilder::Box({len, 1.0f, half * 2.0f + wall * 2.0f}, 0.25f),
                              {x + len * 0.5f, y + h + 0.5f, 0}));
    level.Draw(level.Object(name, Vector3::zero(), parent), Merged(concrete),
               LevelMaterialOf(LevelMaterial::Support));
    // The portals: striped lintels over each mouth, and the town's name plate on the front.
    std::vector<MeshData> stripes;
    for (float px : {x + 0.2f, x + len - 0.2f}) {
      stripes.push_back(
          Placed(MeshBuilder::Box({0.5f, 0.6f, half * 2.0f + wall * 2.0f + 0.1f}, 0.5f),
                 {px, y + h - 0.3f, 0}));
      for (float z : {-half - wall * 0.5f, half + wall * 0.5f})
        stripes.push_back(Placed(MeshBuilder::Box({0.5f, h - 0.6f, wall + 0.1f}, 0.5f),
                                 {px, y + (h - 0.6f) * 0.5f, z}));
    }
    level.Draw(level.Object(name + " portals", Vector3::zero(), parent), Merged(stripes),
               LevelMaterialOf(LevelMaterial::Warning));
    level.Draw(level.Object(name + " plate", Vector3::zero(), parent),
               Placed(MeshBuilder::Box({len * 0.6f, 1.2f, 0.1f}),
                      {x + len * 0.5f, y + h * 0.55f, -half - wall - 0.05f}),
               LevelMaterialOf(LevelMaterial::Accent));
    // Lamps over the mouth the car drives into and out of.
    const float mouth = first ? x : x + len;
    Lamp(level, name + " lamp", {mouth, y + h + 1.0f, -half - wall * 0.5f}, parent, true);
    // The roof and the walls are solid only for loose things; the deck is the road's.
    level.solids.AddBox({{x + len * 0.5f, y + h + 0.5f, 0}, Quaternion::identity()},
                        Vector3(len, 1.0f, half * 2.0f + wall * 2.0f) * 0.5f);
  }

  TrafficSettings s_;
};

// ---------------------------------------------------------------------------------------------
// "police"

struct PoliceSettings {
  float speed = 6.0f;
  float direction = 1.0f;
  float travel = 40.0f;
  bool roadCar = false;
};

// The light bar's flashing: blue, then red, a third of a second each, for as long as it
// shows.
std::shared_ptr<const AnimatorController> FlashController() {
  static std::shared_ptr<const AnimatorController> made = [] {
    auto flash = std::make_shared<AnimationClip>("Flash");
    flash->AddCurve("Blue", "GameObject", "active",
                    Curve({{0, 1, 0, 0}, {0.3f, 1, 0, 0}, {0.3001f, 0, 0, 0}, {0.6f, 0, 0, 0}}));
    flash->AddCurve("Red", "GameObject", "active",
                    Curve({{0, 0, 0, 0}, {0.3f, 0, 0, 0}, {0.3001f, 1, 0, 0}, {0.6f, 1, 0, 0}}));
    flash->SetLength(0.6f);
    flash->SetLoop(true);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "PoliceLights";
    AnimatorState flashing;
    flashing.name = "Flashing";
    flashing.clip = flash;
    controller->states = {flashing};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

class PolicePiece : public Piece {
 public:
  explicit PolicePiece(const PoliceSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const Shape s = ShapeOf(Style::Police);
    const bool forward = s_.direction > 0.0f;
    GameObject* car = level.Object(id, {start.x, start.y, kOwnLane});
    car->transform()->SetRotation(Quaternion::Euler(0, forward ? 90.0f : -90.0f, 0));
    car->SetTag("traffic");
    car->SetLayer(GameLayers::kProps);
    Rigidbody* body = KinematicBody(car);
    body->SetMass(kCarMass);
    Transform* ct = car->transform();
    const float roof = s.floor + s.body + s.cabinHeight + 0.1f;
    auto* box = car->AddComponent<BoxCollider>();
    box->SetSize({s.width, roof - 0.15f, s.length + 0.3f});
    box->SetCenter({0, (roof + 0.15f) * 0.5f, 0});

    // The car with its light bar on the roof.
    const Color white(0.93f, 0.93f, 0.94f);
    GameObject* model = Child(id + " model", ct, Vector3::zero());
    DrawCar(model, Style::Police, CarMaterials(id, Style::Police, white, false), false);
    GameObject* bar =
        Child(id + " light bar", model->transform(), {0, roof + 0.02f, s.cabinOffset});
    level.Draw(bar, MeshBuilder::RoundedBox({1.2f, 0.12f, 0.3f}, 0.04f),
               LevelMaterialOf(LevelMaterial::Rubber), false);
    GameObject* blue = Child("Blue", model->transform(), {-0.3f, roof + 0.16f, s.cabinOffset});
    level.Draw(blue, MeshBuilder::RoundedBox({0.55f, 0.16f, 0.26f}, 0.05f),
               Paint(id + " blue", Color(0.15f, 0.35f, 1.0f), 0.8f, 3.0f), false);
    GameObject* red = Child("Red", model->transform(), {0.3f, roof + 0.16f, s.cabinOffset});
    level.Draw(red, MeshBuilder::RoundedBox({0.55f, 0.16f, 0.26f}, 0.05f),
               LevelMaterialOf(LevelMaterial::LampRed), false);
    red->SetActive(false);
    model->AddComponent<Animator>()->SetController(FlashController());

    // The crushed car, its solid a low hump with sloping ends that a car drives over from
    // either side (a flat box as high as the wreck would stop a car that meets it standing);
    // the ray that feels something landing on it goes up from the roof.
    GameObject* crushed = Child(id + " crushed", ct, {0, roof + 0.05f, 0});
    crushed->SetLayer(GameLayers::kProps);
    crushed->SetTag("traffic");
    auto* flat = crushed->AddComponent<MeshCollider>();
    flat->SetMesh(Hump(s.width, s.length, 0.55f, -(roof + 0.05f)));
    flat->SetEnabled(false);
    GameObject* wreck = Child(id + " wreck", ct, Vector3::zero());
    DrawCar(wreck, Style::Police, CarMaterials(id + " wreck", Style::Police, white, false), true);
    wreck->SetActive(false);
    GameObject* fire = Fireball(id + " fire", ct, {0, 1.0f, 0});
    GameObject* smoke = Child(id + " smoke", ct, {0, 1.0f, 0.8f});
    auto* ps = smoke->AddComponent<ParticleSystem>();
    ps->UsePreset(ParticlePreset::SkidSmoke);
    ps->settings().looping = true;
    ps->settings().rateOverTime = 6.0f;
    smoke->SetActive(false);

    auto* move = car->AddComponent<SimpleMove>();
    move->roadCar = s_.roadCar;
    move->speed = s_.speed;
    move->ExplosionEvent = true;
    move->policeExplo = true;
    move->policeBoxColl = box;
    move->policeMeshColl = flat;
    move->mesh = model;
    move->coll = wreck;
    move->particles = {fire, smoke};

    // It drives its stretch and stands.
    auto* lane = car->AddComponent<TrafficLane>();
    lane->cars = {move};
    lane->start = {start.x, start.y, kOwnLane};
    lane->end = {start.x + (forward ? s_.travel : -s_.travel), start.y, kOwnLane};
    lane->stopAtEnd = true;
    if (s_.travel <= 0.0f || s_.speed <= 0.0f) move->letsMove = false;
  }

 private:
  PoliceSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeTrafficPiece(PieceParams& params) {
  TrafficSettings s;
  s.length = params.Number("length", s.length, 20.0f, 2000.0f);
  s.tunnel = params.Number("tunnel", s.tunnel, 0.0f, 30.0f);
  s.cars = params.Integer("cars", s.cars, 0, 30);
  s.speed = params.Number("speed", s.speed, -30.0f, 30.0f);
  s.farCars = params.Integer("farCars", s.farCars, 0, 30);
  s.farSpeed = params.Number("farSpeed", s.farSpeed, -30.0f, 30.0f);
  s.phase = params.Number("phase", s.phase, 0.0f, 1.0f);
  if (s.tunnel * 2.0f + 10.0f > s.length)
    params.Fail("the road must be at least 10 m longer than its two tunnels");
  return std::make_unique<TrafficPiece>(s);
}

std::unique_ptr<Piece> MakePolicePiece(PieceParams& params) {
  PoliceSettings s;
  s.speed = params.Number("speed", s.speed, 0.0f, 30.0f);
  s.direction = params.Number("direction", s.direction, -1.0f, 1.0f);
  s.travel = params.Number("travel", s.travel, 0.0f, 1000.0f);
  s.roadCar = params.Flag("roadCar", s.roadCar);
  if (s.direction == 0.0f) params.Fail("\"direction\" must be 1 or -1");
  return std::make_unique<PolicePiece>(s);
}

}  // namespace fw::game
