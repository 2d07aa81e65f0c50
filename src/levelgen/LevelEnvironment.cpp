/*
 * Turns a level's settings into the world around its track. The sky's name picks a row of a fixed
 * table, which supplies the global render environment, the sun and the bloom. The ground is then
 * laid under the track with hills and trees behind it, placed by a generator seeded by the caller.
 * Ground and scenery hang under one object, which is batched as the last step, once everything
 * under it is in place.
 */
#include "levelgen/LevelEnvironment.h"

#include <cstdint>

#include "level/LevelFile.h"
#include "levelgen/LevelMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatching.h"
#include "platform/render/Volume.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

// One time of day: the sky's colours, the light from it and the fog, the sun (or the moon),
// and how much bright things glow.
struct Sky {
  // The key that the level's `sky` setting is compared with.
  const char* name;
  Color top, horizon, bottom;
  Color ambientSky, ambientEquator, ambientGround;
  float ambientIntensity;
  float sunSize, sunGlow;
  Vector3 sunAngles;
  Color sunColor;
  float sunIntensity;
  float bloom;
};

// The first row is also the fallback of SkyOf, so moving another row to the front changes what
// unknown names get.
const Sky kSkies[] = {
    {"day",
     Color(0.22f, 0.50f, 0.93f),
     Color(0.70f, 0.85f, 0.98f),
     Color(0.62f, 0.74f, 0.86f),
     Color(0.62f, 0.74f, 0.92f),
     Color(0.60f, 0.64f, 0.68f),
     Color(0.42f, 0.40f, 0.36f),
     1.0f,
     2.5f,
     1.0f,
     {48, -32, 0},
     Color(1.0f, 0.96f, 0.88f),
     1.25f,
     0.45f},
    {"sunset",
     Color(0.28f, 0.32f, 0.62f),
     Color(1.0f, 0.62f, 0.36f),
     Color(0.82f, 0.5f, 0.38f),
     Color(0.55f, 0.52f, 0.7f),
     Color(0.85f, 0.6f, 0.45f),
     Color(0.4f, 0.3f, 0.26f),
     1.0f,
     4.0f,
     1.6f,
     {12, -38, 0},
     Color(1.0f, 0.66f, 0.4f),
     1.1f,
     0.6f},
    {"dusk",
     Color(0.1f, 0.12f, 0.32f),
     Color(0.62f, 0.4f, 0.55f),
     Color(0.3f, 0.24f, 0.34f),
     Color(0.36f, 0.38f, 0.6f),
     Color(0.5f, 0.4f, 0.5f),
     Color(0.24f, 0.2f, 0.24f),
     0.9f,
     2.5f,
     1.0f,
     {6, -42, 0},
     Color(1.0f, 0.55f, 0.45f),
     0.7f,
     0.75f},
    // The "sun" of the night is the moon.
    {"night",
     Color(0.02f, 0.03f, 0.09f),
     Color(0.1f, 0.14f, 0.3f),
     Color(0.05f, 0.06f, 0.12f),
     Color(0.22f, 0.27f, 0.45f),
     Color(0.18f, 0.2f, 0.3f),
     Color(0.1f, 0.1f, 0.14f),
     0.85f,
     2.0f,
     0.5f,
     {55, 24, 0},
     Color(0.62f, 0.72f, 1.0f),
     0.45f,
     0.9f},
};

// The match is exact, including case; an empty or unknown name gives the day sky rather than an
// error.
const Sky& SkyOf(const std::string& name) {
  for (const Sky& sky : kSkies) {
    if (name == sky.name) return sky;
  }
  return kSkies[0];
}

// The environment of a time of day; the fog takes the horizon's colour, so far things fade
// into the sky.
RenderEnvironment EnvironmentOf(const Sky& sky) {
  RenderEnvironment e;
  e.skyTop = sky.top;
  e.skyHorizon = sky.horizon;
  e.skyBottom = sky.bottom;
  e.ambientSky = sky.ambientSky;
  e.ambientEquator = sky.ambientEquator;
  e.ambientGround = sky.ambientGround;
  e.ambientIntensity = sky.ambientIntensity;
  e.sunSize = sky.sunSize;
  e.sunGlow = sky.sunGlow;
  e.fogColor = sky.horizon;
  // The same for all times of day; only the fog's colour changes with the sky.
  e.fogDensity = 0.0045f;
  return e;
}

GameObject* Drawn(const std::string& name, Vector3 position, MeshData mesh, LevelMaterial look,
                  Transform* parent) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->SetPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(std::move(mesh), name));
  renderer->SetSharedMaterial(LevelMaterialOf(look));
  return object;
}

// All sizes and places come from one stream of random numbers, so the same seed and track ends
// give the same scenery. Adding, dropping or reordering a draw shifts everything placed after it.
void BuildScenery(Transform* root, float ground, float x0, float x1, uint32_t seed) {
  RandomGenerator random(seed);
  // Hills far behind the track, overlapping into a rolling horizon.
  for (float x = x0 - 300.0f; x < x1 + 300.0f; x += random.Range(70.0f, 130.0f)) {
    const float radius = random.Range(60.0f, 130.0f);
    // The centre lies 0.55 of the radius below ground, and the height scale of 0.7 to 1.1 leaves
    // only a cap showing. With radius 100 the centre is 55 down, and the top stands between 15 and
    // 55 above ground.
    GameObject* hill = Drawn("Hill", {x, ground - radius * 0.55f, random.Range(260.0f, 420.0f)},
                             MeshBuilder::Sphere(radius, 24, 12), LevelMaterial::Hill, root);
    hill->transform()->SetLocalScale({1.6f, random.Range(0.7f, 1.1f), 1.0f});
  }
  // Trees on the ground behind the track.
  for (float x = x0 - 60.0f; x < x1 + 60.0f; x += random.Range(9.0f, 22.0f)) {
    const float z = random.Range(14.0f, 70.0f);
    const float height = random.Range(4.0f, 8.0f);
    const float crown = random.Range(2.0f, 3.4f);
    Drawn("Tree trunk", {x, ground + height * 0.5f, z}, MeshBuilder::Cylinder(0.3f, height, 10),
          LevelMaterial::TreeTrunk, root);
    // The crown's centre is 0.6 of its radius above the trunk's top, so the two overlap without a
    // gap. With height 6, crown 3 and scale 1.1, the crown spans 4.5 to 11.1 above ground and
    // hides the top 1.5 of the trunk.
    GameObject* top = Drawn("Tree crown", {x, ground + height + crown * 0.6f, z},
                            MeshBuilder::Sphere(crown, 14, 10), LevelMaterial::TreeCrown, root);
    top->transform()->SetLocalScale({1.0f, random.Range(1.1f, 1.5f), 1.0f});
  }
}

}  // namespace

LevelEnvironment BuildEnvironment(const LevelSettings& settings, float x0, float x1,
                                  uint32_t seed) {
  LevelEnvironment out;
  const Sky& sky = SkyOf(settings.sky);
  // This replaces the whole current environment, so nothing of an earlier level's sky or fog
  // carries over.
  RenderEnvironment::Current() = EnvironmentOf(sky);

  out.sun = GameObject::Create("Sun");
  out.sun->transform()->SetRotation(Quaternion::Euler(sky.sunAngles));
  auto* light = out.sun->AddComponent<Light>();
  light->color = sky.sunColor;
  light->intensity = sky.sunIntensity;
  light->shadows = LightShadows::Soft;

  out.postProcessing = GameObject::Create("PostProcessing");
  auto* volume = out.postProcessing->AddComponent<Volume>();
  volume->profile->Add<Bloom>().intensity = sky.bloom;
  volume->profile->Add<Vignette>().intensity = 0.22f;
  volume->profile->Add<Tonemapping>().mode = TonemappingMode::Neutral;
  ColorAdjustments& colour = volume->profile->Add<ColorAdjustments>();
  colour.saturation = 8.0f;
  colour.contrast = 6.0f;

  // The ground: wide and deep enough that its edges never show, solid so a car that falls
  // off the track lands on it.
  GameObject* world = GameObject::Create("Environment");
  const float mid = (x0 + x1) * 0.5f;
  // A track from 0 to 500 gives a ground 2100 wide centred on 250, reaching from -800 to 1300. In
  // depth it runs from z -200 to 1000, well past the farthest hills.
  const float width = (x1 - x0) + 2.0f * kGroundMargin, depth = 1200.0f;
  GameObject* ground = Drawn("Ground", {mid, settings.ground, 400.0f},
                             MeshBuilder::Plane(width, depth, 1, 1, 1.0f / 12.0f),
                             LevelMaterial::Ground, world->transform());
  ground->SetLayer(GameLayers::kTrack);
  auto* solid = ground->AddComponent<BoxCollider>();
  solid->SetSize({width, 1.0f, depth});
  // The box is 1 thick and centred half a unit down, so its top face is level with the drawn
  // plane. Without the offset a car would rest 0.5 above the visible ground.
  solid->SetCenter({0.0f, -0.5f, 0.0f});
  BuildScenery(world->transform(), settings.ground, x0, x1, seed);
  // Must follow the ground and scenery, since it combines what already hangs under `world`.
  CombineStatic(world);
  return out;
}

}  // namespace fw::game
