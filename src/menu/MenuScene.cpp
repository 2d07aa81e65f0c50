/*
 * Assembles the whole menu in code: the seaside world, the camera with its viewpoints, the sounds,
 * the screens and the loading cover. BuildMenuScene is the way in and sets the order; small
 * helpers make objects, and one builder per screen or landmark puts them together. What the
 * screens' buttons call travels in a Handlers struct that the builders both read and fill, so a
 * handler has to exist before a button that captures it. Cross-links between screens are set after
 * the screens are built, and the loading component gets its references last.
 */
#include "menu/MenuScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "cargen/CarDefinition.h"
#include "cargen/CarLooks.h"
#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/TrackButtonsGamepad.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "lang/Localize.h"
#include "level/AnimationTrigger.h"
#include "level/LevelScenes.h"
#include "levelgen/LevelMaterials.h"
#include "menu/AskCarBuyButtons.h"
#include "menu/CameraRotate.h"
#include "menu/CanvasSwap.h"
#include "menu/CarStand.h"
#include "menu/ControlsInfoSwap.h"
#include "menu/CreditsBackButton.h"
#include "menu/ExitButton.h"
#include "menu/FromCarToLevels.h"
#include "menu/LevelImage.h"
#include "menu/LevelUnlockStatus.h"
#include "menu/LoadingMenu.h"
#include "menu/MainManuAnimator.h"
#include "menu/MainMenuButtonsLogic.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuButtons_Activator.h"
#include "menu/MenuCredits.h"
#include "menu/MenuFlyer.h"
#include "menu/MenuLevelSelectButtons.h"
#include "menu/MenuLevels.h"
#include "menu/MenuMusic.h"
#include "menu/MenuTraffic.h"
#include "menu/MenuUi.h"
#include "menu/MenuUiManager.h"
#include "menu/OnAplicationFocus_Menu.h"
#include "menu/PlatformManagerObject.h"
#include "menu/SettingsBackButtons.h"
#include "menu/SettingsScreen.h"
#include "menu/TrafficWheels.h"
#include "menu/lvlImagesArray.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/Volume.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "settings/FPSCounter.h"
#include "settings/FXAA.h"
#include "settings/QualitySettingsMenu.h"
#include "soundgen/SoundBank.h"
#include "world/GameLayers.h"

namespace fw::game {

using namespace menuui;

namespace {

// ---- the world ----

GameObject* Drawn(const std::string& name, Transform* parent, Vector3 position, MeshData mesh,
                  std::shared_ptr<Material> material) {
  // The position is local to the parent: with false, SetParent does not try to hold the new
  // object's world placement. The mesh is moved into the renderer, so the caller's copy is spent
  // afterwards.
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(std::move(mesh), name));
  renderer->SetSharedMaterial(std::move(material));
  return object;
}

// The same with a level look in place of a material: it fetches the material through
// LevelMaterialOf and hands the rest on, so the menu's world wears the materials of the levels.
GameObject* Drawn(const std::string& name, Transform* parent, Vector3 position, MeshData mesh,
                  LevelMaterial look) {
  return Drawn(name, parent, position, std::move(mesh), LevelMaterialOf(look));
}

// Makes a new material on every call, even for a name used before. Parts that should share one
// keep the returned pointer, as the lamps do with lampLight and the lighthouse with red. Emission
// may go above 1, as in the lamps' 2.4, 2.0, 1.4.
std::shared_ptr<Material> Paint(const std::string& name, Color colour, float smoothness = 0.3f,
                                Color emission = Color::black()) {
  auto material = Material::Create(name);
  material->color = colour;
  material->smoothness = smoothness;
  material->emissionColor = emission;
  return material;
}

// An empty object at a local position, used as a group, a pivot or a holder for components. Left
// out, the position is the parent's own origin.
GameObject* Node(const std::string& name, Transform* parent, Vector3 position = {}) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(position);
  return object;
}

// A late-afternoon sky over the sea: warm at the horizon, deep blue above, soft fog. Returns
// the post-processing object (the lowest qualities hide it).
GameObject* SetSky() {
  // Starts from a fresh RenderEnvironment and assigns it whole, so settings left by an earlier
  // scene do not linger: what is not set below falls back to its default.
  RenderEnvironment e;
  e.skyTop = Color(0.2f, 0.36f, 0.72f);
  e.skyHorizon = Color(1.0f, 0.74f, 0.5f);
  e.skyBottom = Color(0.75f, 0.58f, 0.5f);
  e.ambientSky = Color(0.6f, 0.66f, 0.86f);
  e.ambientEquator = Color(0.86f, 0.7f, 0.58f);
  e.ambientGround = Color(0.4f, 0.34f, 0.3f);
  e.sunSize = 3.5f;
  e.sunGlow = 1.4f;
  // Copied from the horizon colour, so it has to follow that line. Distant sea and hills fade into
  // the tint of the sky behind them and show no hard edge against it.
  e.fogColor = e.skyHorizon;
  e.fogDensity = 0.0028f;
  RenderEnvironment::Current() = e;

  GameObject* sun = GameObject::Create("Sun");
  // Low over the sea, ahead of the camera and a little to its right.
  sun->transform()->SetRotation(Quaternion::Euler(16, -20, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = Color(1.0f, 0.82f, 0.62f);
  light->intensity = 1.2f;
  light->shadows = LightShadows::Soft;

  GameObject* post = GameObject::Create("PostProcessing");
  auto* volume = post->AddComponent<Volume>();
  volume->profile->Add<Bloom>().intensity = 0.6f;
  volume->profile->Add<Vignette>().intensity = 0.25f;
  volume->profile->Add<Tonemapping>().mode = TonemappingMode::Neutral;
  ColorAdjustments& colour = volume->profile->Add<ColorAdjustments>();
  colour.saturation = 10.0f;
  colour.contrast = 8.0f;
  return post;
}

// A hill: a flattened sphere sunk into the ground.
void Hill(Transform* parent, Vector3 at, float radius, float height, LevelMaterial look) {
  // The height is a factor on the radius, not a length. A radius of 90 with 0.55 gives a
  // half-height of 49.5; sunk to y = -30 its summit stands 19.5 above the ground. The width is
  // stretched by half, to 135 either side.
  GameObject* hill = Drawn("Hill", parent, at, MeshBuilder::Sphere(radius, 24, 12), look);
  hill->transform()->SetLocalScale({1.5f, height, 1.0f});
}

// The trunk's mesh is centred on its own middle, hence the lift by half its height. The crown
// overlaps the trunk's end: with a height of 4.5 and a crown of 1.8 it is centred at 5.4 and,
// stretched by 1.25, reaches from 3.15 to 7.65.
void Tree(Transform* parent, Vector3 at, float height, float crown) {
  Drawn("Tree trunk", parent, at + Vector3(0, height * 0.5f, 0),
        MeshBuilder::Cylinder(0.22f, height, 8), LevelMaterial::TreeTrunk);
  GameObject* top = Drawn("Tree crown", parent, at + Vector3(0, height + crown * 0.5f, 0),
                          MeshBuilder::Sphere(crown, 12, 8), LevelMaterial::TreeCrown);
  top->transform()->SetLocalScale({1.0f, 1.25f, 1.0f});
}

// The three surfaces overlap in depth and are told apart by height. Grass covers z from -95 to 15
// at -0.02, sand from 14 to 38 at -0.05, water from 30 to 630 at -0.35, so the higher one wins
// wherever two overlap. The seam of grass and sand lies under the road, which spans 10 to 18.
void BuildGround(Transform* world) {
  // Grass from behind the camera to the road, then sand, the sea beyond.
  Drawn("Ground", world, {0, -0.02f, -40}, MeshBuilder::Plane(900, 110, 1, 1, 1.0f / 12.0f),
        LevelMaterial::Ground);
  Drawn("Beach", world, {0, -0.05f, 26}, MeshBuilder::Plane(900, 24),
        Paint("Sand", Color(0.86f, 0.76f, 0.56f), 0.1f));
  GameObject* sea = Drawn("Sea", world, {0, -0.35f, 330},
                          MeshBuilder::Plane(1600, 600, 1, 1, 0.05f), LevelMaterial::Water);
  (void)sea;
  // Far shores and an island, so the sea has a horizon with something on it.
  Hill(world, {-260, -30, 420}, 90, 0.55f, LevelMaterial::Hill);
  Hill(world, {-140, -30, 470}, 70, 0.6f, LevelMaterial::Hill);
  Hill(world, {210, -26, 380}, 80, 0.5f, LevelMaterial::Hill);
  Hill(world, {70, -12, 190}, 26, 0.7f, LevelMaterial::Hill);
  // Behind the camera and to the sides: green hills with trees.
  Hill(world, {-120, -20, -60}, 60, 0.7f, LevelMaterial::Hill);
  Hill(world, {130, -24, -40}, 70, 0.6f, LevelMaterial::Hill);
  // The fmod terms scatter the row without a random generator, so the trees stand the same on
  // every run. For i = 1 the tree is at x = -110 + 10.5 + 3.3 = -96.2, with a height of 4.5 + 1.9
  // = 6.4 and a crown of 1.8 + 0.7 = 2.5.
  for (int i = 0; i < 22; ++i) {
    const float x = -110.0f + i * 10.5f + std::fmod(i * 7.3f, 4.0f);
    // Leaves out i = 10 (x about -4.0) and i = 11 (about 5.8), so 20 of the 22 trees are planted
    // and the main menu keeps its view of the sea.
    if (std::abs(x) < 9.0f) continue;  // the plaza stays open
    Tree(world, {x, 0, 8.5f + std::fmod(i * 3.7f, 2.5f)}, 4.5f + std::fmod(i * 1.9f, 2.0f),
         1.8f + std::fmod(i * 0.7f, 0.8f));
  }
}

void BuildRoad(Transform* world) {
  // The middle of the road; surface, markings, kerbs and lamps are measured from it. The traffic
  // is not: BuildTraffic has its lanes at 12.1 and 15.9, which is 1.9 to either side of this
  // value, so moving the road means moving those as well.
  const float z = 14.0f;
  Drawn("Road", world, {0, 0.0f, z}, MeshBuilder::Box({900, 0.1f, 8}, 0.25f),
        LevelMaterial::Asphalt);
  // The road's top is at 0.05 and the paint fills 0.05 to 0.07, so the markings rest on the
  // asphalt and do not flicker against it.
  Drawn("Centre line", world, {0, 0.06f, z}, MeshBuilder::Box({900, 0.02f, 0.16f}),
        LevelMaterial::EdgeLine);
  // Both edges from one body, mirrored by the sign. The road is 4 wide to each side: the line lies
  // just inside at 3.6, and the kerb, 0.3 wide about 4.15, begins where the asphalt ends.
  for (float side : {-1.0f, 1.0f}) {
    Drawn("Edge line", world, {0, 0.06f, z + side * 3.6f}, MeshBuilder::Box({900, 0.02f, 0.14f}),
          LevelMaterial::EdgeLine);
    Drawn("Kerb", world, {0, 0.08f, z + side * 4.15f}, MeshBuilder::Box({900, 0.18f, 0.3f}, 0.5f),
          LevelMaterial::Kerb);
  }
  // Street lamps on the sea side, lit.
  auto lampLight = Paint("Lamp", Color(1, 0.9f, 0.7f), 0.5f, Color(2.4f, 2.0f, 1.4f));
  // Eleven lamps. The steps are whole numbers, which a float holds exactly, so the last one lands
  // on 90 and passes the test. The post stands outside the kerb at z + 4.8; the arm covers z +
  // 3.55 to z + 4.85, joining the post to the lamp head over the road.
  for (float x = -90.0f; x <= 90.0f; x += 18.0f) {
    Drawn("Lamp post", world, {x, 2.6f, z + 4.8f}, MeshBuilder::Cylinder(0.09f, 5.2f, 8),
          LevelMaterial::Metal);
    Drawn("Lamp arm", world, {x, 5.15f, z + 4.2f}, MeshBuilder::Box({0.12f, 0.1f, 1.3f}),
          LevelMaterial::Metal);
    Drawn("Lamp", world, {x, 5.0f, z + 3.6f}, MeshBuilder::Box({0.36f, 0.14f, 0.5f}), lampLight);
  }
}

void BuildLighthouse(Transform* world) {
  // The parts below are placed relative to this node, so the lighthouse moves as one by changing
  // its position alone.
  Transform* house = Node("Lighthouse", world, {-46, 0, 62})->transform();
  Drawn("Rock", house, {0, -2, 0}, MeshBuilder::Sphere(9, 16, 10), LevelMaterial::LavaRock)
      ->transform()
      ->SetLocalScale({1.3f, 0.5f, 1.1f});
  auto white = Paint("Lighthouse white", Color(0.95f, 0.94f, 0.9f));
  auto red = Paint("Lighthouse red", Color(0.78f, 0.16f, 0.14f));
  // Bands 3.0 high with centres 3.0 apart meet without a gap, the first standing from 0.1 to 3.1.
  // Each is 0.22 narrower than the one below, from a radius of 2.4 down to 1.52, and the even ones
  // are white.
  for (int i = 0; i < 5; ++i) {
    const float r = 2.4f - i * 0.22f;
    Drawn("Band", house, {0, 1.6f + i * 3.0f, 0}, MeshBuilder::Cylinder(r, 3.0f, 20),
          i % 2 ? red : white);
  }
  Drawn("Gallery", house, {0, 16.6f, 0}, MeshBuilder::Cylinder(1.9f, 0.3f, 20),
        LevelMaterial::DarkSteel);
  Drawn("Lantern", house, {0, 17.6f, 0}, MeshBuilder::Cylinder(1.1f, 1.8f, 16),
        Paint("Lantern", Color(1, 0.95f, 0.7f), 0.8f, Color(4, 3.4f, 2)));
  Drawn("Cap", house, {0, 18.9f, 0}, MeshBuilder::Sphere(1.2f, 16, 8), red);
}

// The plaza in front of the car stand: a round paved floor with a ring of lights.
void BuildPlaza(Transform* world) {
  Drawn("Plaza", world, {0, 0.01f, 0}, MeshBuilder::Cylinder(7.5f, 0.04f, 48),
        Paint("Paving", Color(0.56f, 0.55f, 0.56f), 0.2f));
  // The ring has the floor's radius of 7.5, so it runs along the rim. The quarter turn about X
  // lays it flat.
  Drawn("Plaza edge", world, {0, 0.03f, 0}, MeshBuilder::Torus(7.5f, 0.1f, 64, 8),
        Paint("Plaza light", Color(1, 0.85f, 0.5f), 0.6f, Color(1.6f, 1.2f, 0.5f)))
      ->transform()
      ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
}

// The three flying objects, kept together because the loading component is handed them one by one
// at the end of the scene's building.
struct Flyers {
  GameObject* plane;
  GameObject* bigPlane;
  GameObject* hawk;
};

// The nose points along +Z: the tail parts sit at z = -2.6 and the fuselage, a standing capsule,
// is tipped a quarter turn onto that axis. The scale goes on the inner body, so the root that
// carries the flyer and the sound keeps a scale of 1. The root has no parent yet; the caller
// attaches it.
GameObject* Aircraft(const std::string& name, float scale, std::shared_ptr<Material> paint,
                     std::shared_ptr<Material> trim) {
  GameObject* root = GameObject::Create(name);
  Transform* body = Node("Body", root->transform())->transform();
  body->SetLocalScale({scale, scale, scale});
  Drawn("Fuselage", body, {0, 0, 0}, MeshBuilder::Capsule(0.5f, 6.0f, 16, 6), paint)
      ->transform()
      ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
  Drawn("Wing", body, {0, -0.1f, 0.3f}, MeshBuilder::Box({8.5f, 0.1f, 1.2f}), paint);
  Drawn("Tail wing", body, {0, 0.1f, -2.6f}, MeshBuilder::Box({3.0f, 0.08f, 0.6f}), trim);
  Drawn("Fin", body, {0, 0.75f, -2.6f}, MeshBuilder::Box({0.08f, 1.3f, 0.8f}), trim);
  return root;
}

GameObject* Hawk() {
  GameObject* root = GameObject::Create("Hawk");
  auto feathers = Paint("Feathers", Color(0.32f, 0.22f, 0.14f), 0.1f);
  Drawn("Body", root->transform(), {0, 0, 0}, MeshBuilder::Capsule(0.16f, 0.9f, 10, 4), feathers)
      ->transform()
      ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
  // The wings mirror each other: the sign flips both the offset and the tilt. A wing 1.2 wide
  // centred 0.6 out starts at the middle of the body, so no gap opens between them.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wing = Drawn("Wing", root->transform(), {side * 0.6f, 0.05f, 0},
                             MeshBuilder::Box({1.2f, 0.03f, 0.36f}), feathers);
    wing->transform()->SetLocalRotation(Quaternion::Euler(0, 0, side * -8.0f));
  }
  return root;
}

Flyers BuildFlyers(Transform* world) {
  Flyers f{};
  auto white = Paint("Plane white", Color(0.95f, 0.95f, 0.97f), 0.6f);
  auto blue = Paint("Plane blue", Color(0.16f, 0.36f, 0.8f), 0.5f);
  auto yellow = Paint("Plane yellow", Color(0.98f, 0.74f, 0.16f), 0.5f);
  // The small plane drones round the bay; its sound starts when the entrance ends.
  f.plane = Aircraft("Plane", 0.7f, yellow, blue);
  f.plane->transform()->SetParent(world, false);
  // MenuFlyer is set up in two ways here: a centre with a radius and a turning speed, or a
  // starting point with a heading and a lap time. At 9 degrees a second this plane needs 40
  // seconds for a round; the hawk's negative speed turns it the other way, in 22.5.
  auto* round = f.plane->AddComponent<MenuFlyer>();
  round->centre = {-10, 32, 110};
  round->radius = 70.0f;
  round->degreesPerSecond = 9.0f;
  round->startAngle = 200.0f;
  auto* drone = f.plane->AddComponent<AudioSource>();
  drone->clip = SoundBank::Get("engine_idle");
  drone->loop = true;
  drone->volume = 0.18f;
  drone->pitch = 1.6f;
  drone->outputGroup = AudioGroup::Other;
  drone->SetEnabled(false);
  // The big plane crosses the sky once while the first entrance plays.
  f.bigPlane = Aircraft("BigPlane", 2.4f, white, blue);
  f.bigPlane->transform()->SetParent(world, false);
  auto* cross = f.bigPlane->AddComponent<MenuFlyer>();
  cross->from = {-260, 70, 200};
  cross->heading = {26, 1.5f, 0};
  cross->lapSeconds = 24.0f;
  // The hawk circles over the beach, riding the wind.
  f.hawk = Hawk();
  f.hawk->transform()->SetParent(world, false);
  auto* circle = f.hawk->AddComponent<MenuFlyer>();
  circle->centre = {6, 11, 26};
  circle->radius = 12.0f;
  circle->degreesPerSecond = -16.0f;
  circle->bank = 24.0f;
  circle->bob = 0.8f;
  return f;
}

void BuildTraffic(Transform* world) {
  GameObject* road = Node("Traffic", world);
  auto* traffic = road->AddComponent<MenuTraffic>();
  traffic->minX = -150.0f;
  traffic->maxX = 150.0f;
  // Two lanes: towards +x on the near one, back on the far one; cars of the game's own.
  struct Passing {
    const char* car;
    float x, speed;
  };
  const Passing cars[] = {{"Phoenix", -60, 14},  {"Guardian", 40, 11}, {"Sunset", 120, 16},
                          {"Stalker", -10, -13}, {"Leafe", 80, -17},   {"Fate", -110, -12}};
  for (const Passing& p : cars) {
    // The sign of the speed decides both lane and facing. A speed of 14 puts the car at z = 12.1,
    // turned 90 degrees to face +x; -13 puts it at 15.9, facing -x. The holder's y of 0.05 is the
    // road's top.
    const bool near = p.speed > 0.0f;
    GameObject* holder = Node(p.car, road->transform(), {p.x, 0.05f, near ? 12.1f : 15.9f});
    holder->transform()->SetLocalRotation(Quaternion::Euler(0, near ? 90.0f : -90.0f, 0));
    GameObject* car = BuildDisplayCar(p.car, holder->transform());
    // Added before the check for a missing car, so the list has one speed for each holder under
    // the road, in the same order, even when a car does not load and its holder stays empty.
    traffic->speeds.push_back(p.speed);
    if (!car) continue;
    auto* wheels = car->AddComponent<TrafficWheels>();
    wheels->player = world;
    // Picks out the wheels by the name BuildDisplayCar gives them, so the two have to agree on
    // "Wheel". The sign of the local x then sorts them into left and right.
    for (int i = 0; i < car->transform()->childCount(); ++i) {
      Transform* wheel = car->transform()->GetChild(i);
      if (wheel->gameObject()->name() != "Wheel") continue;
      if (wheel->localPosition().x < 0.0f) {
        // Outer face outwards: the left tyre turned half round about the car's up.
        wheel->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        wheels->leftWheels.push_back(wheel);
      } else {
        wheels->rightWheels.push_back(wheel);
      }
    }
  }
}

// The camera's viewpoints, with position and direction in each transform. The car stand brings its
// own, so it is not among them.
struct Anchors {
  Transform* mainMenu;
  Transform* levelSelect;
  Transform* startRacing;
  Transform* credits;
  Transform* settings;
  Transform* alternativeStart;
};

// Expects a parent at the origin without rotation: the position is set locally and the rotation in
// world space, and the two agree only then. The target must differ from the position, or there is
// no direction to look in.
Transform* Anchor(const std::string& name, Transform* parent, Vector3 at, Vector3 lookAt) {
  GameObject* anchor = Node(name, parent, at);
  anchor->transform()->SetRotation(Quaternion::LookRotation(lookAt - at));
  return anchor->transform();
}

Anchors BuildAnchors() {
  Transform* root = GameObject::Create("CameraAnchors")->transform();
  Anchors a{};
  // The car stands right of the centre; the main menu's column takes the left.
  a.mainMenu = Anchor("MainMenuAnchor", root, {-5.2f, 2.1f, -8.4f}, {-1.6f, 1.0f, 0.6f});
  // Up over the sea: the strip floats over the sky.
  a.levelSelect = Anchor("LevelSelectAnchor", root, {1.5f, 4.2f, -5.5f}, {8.0f, 7.5f, 40.0f});
  // Stands beside the road and looks down it towards +x, the way the near lane drives.
  a.startRacing = Anchor("StartRacingAnchor", root, {9.0f, 2.2f, 9.5f}, {80.0f, 1.2f, 13.0f});
  a.credits = Anchor("CreditsAnchor", root, {-4.0f, 2.6f, -3.2f}, {-40.0f, 8.0f, 60.0f});
  a.settings = Anchor("SettingsAnchor", root, {5.5f, 2.0f, -6.0f}, {14.0f, 1.5f, 14.0f});
  a.alternativeStart = Anchor("AlternativeStartAnchor", root, {-22.0f, 9.0f, -24.0f}, {0, 1, 0});
  return a;
}

// ---- the screens ----

constexpr const char* kFadeOutAnimation = "ui/FadeOut.json";
// Played on the cover that starts black and clears; the one above is for the cover that darkens.
constexpr const char* kFadeInAnimation = "ui/FadeIn.json";

// A screen: a root that is always there (its animator, fade group and relay), and the body
// its animation shows and hides, holding the focus keeper and the buttons.
struct Screen {
  GameObject* root;
  GameObject* body;
  Animator* animator;
  AnimationTrigger* trigger;
  FirstSelectedUI* focus;
};

// Makes the empty frame of a screen; the builders then put their widgets on the body. The animator
// and the trigger live on the root because the body begins inactive, and an animator on it would
// not run to show it.
Screen MakeScreen(const std::string& name, GameObject* parent, const char* controller) {
  Screen s{};
  s.root = Cover(name, parent);
  s.root->AddComponent<ui::CanvasGroup>();
  s.body = Cover("Body", s.root);
  // Hidden until its entrance: nothing of it runs before it is seen.
  s.body->SetActive(false);
  s.focus = s.body->AddComponent<FirstSelectedUI>();
  s.animator = s.root->AddComponent<Animator>();
  s.animator->SetController(FindAnimatorController(controller));
  s.trigger = s.root->AddComponent<AnimationTrigger>();
  // Ties the trigger to this screen's own animator. Other screens are later given the trigger, not
  // the animator, when they have to set this one moving.
  s.trigger->targetAnimator = s.animator;
  return s;
}

// The list must hold at least one button, since its front is read unchecked. That first one gets
// the focus when the screen opens, so the order matters: the exit question lists "Stay" before
// "Leave".
void Focus(FirstSelectedUI* focus, const std::vector<ui::Button*>& buttons) {
  focus->firstSelected = buttons.front()->gameObject();
  for (ui::Button* b : buttons)
    focus->buttonsList.emplace_back(b);
}

// A back button that also answers to Escape and the pad's B.
void BackKeys(ui::Button* button) {
  // Adds a component that BuildLevels later looks up on its back button, so there this call has to
  // come before the lookup.
  button->gameObject()->AddComponent<TrackButtonsGamepad>()->buttonGet = GamepadKeys::B;
}

GameObject* MakeFade(const std::string& name, GameObject* canvas, const char* animation) {
  GameObject* fade = Cover(name, canvas);
  // The cover spans the whole canvas. As a raycast target it would swallow clicks meant for the
  // screens under it.
  Fill(fade, Color::black())->raycastTarget = false;
  auto* animator = fade->AddComponent<Animator>();
  // Runs on real time, so a fade finishes even when the game's time is slowed or stopped.
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  animator->SetController(FindAnimatorController(animation));
  // Off until it is needed: an active black cover would hide the menu.
  fade->SetActive(false);
  return fade;
}

// A five-pointed star, drawn once into a small texture.
ui::SpritePtr StarSprite() {
  // Built on the first call and kept in the static, so the stars of the level buttons share one
  // texture.
  static ui::SpritePtr star = [] {
    constexpr int kSize = 64;
    auto texture = Texture::CreateDeferred(kSize, kSize, PixelFormat::Rgba8, [](auto& pixels) {
      float px[10], py[10];
      // Ten corners, 36 degrees apart from the topmost, take turns between the tips at 64 * 0.48 =
      // 30.72 and the notches at 0.42 of that, 12.9. The centre is at 0.52 rather than the middle
      // because a star reaches about 24.9 below its centre but 30.7 above it.
      for (int i = 0; i < 10; ++i) {
        const float angle = Mathf::PI / 2 + i * Mathf::PI / 5;
        const float r = (i % 2 ? 0.42f : 1.0f) * (kSize * 0.48f);
        px[i] = kSize * 0.5f + r * std::cos(angle);
        py[i] = kSize * 0.52f - r * std::sin(angle);
      }
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          bool inside = false;
          const float cx = x + 0.5f, cy = y + 0.5f;
          // The even-odd test: a ray from the pixel's centre crosses the outline an odd number of
          // times when the pixel is inside. Starting j at 9 closes the outline from the last
          // corner to the first.
          for (int i = 0, j = 9; i < 10; j = i++) {
            // Counts an edge only if its ends lie on different sides of the pixel's row. This also
            // keeps the division below valid, as two ends at equal height fail the test first.
            if ((py[i] > cy) != (py[j] > cy) &&
                cx < (px[j] - px[i]) * (cy - py[i]) / (py[j] - py[i]) + px[i])
              inside = !inside;
          }
          uint8_t* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
          // White even where the pixel is clear: the tint comes from the Image's colour, and
          // smoothing at the outline does not blend in a dark fringe.
          p[0] = p[1] = p[2] = 255;
          p[3] = inside ? 255 : 0;
        }
      }
    });
    ui::SpritePtr sprite = ui::Sprite::Create(texture, {}, {}, "MenuStar");
    ui::SpriteLibrary::Add("MenuStar", sprite);
    return sprite;
  }();
  return star;
}

// White, fully opaque on its left and fading out over its right half.
ui::SpritePtr ShadeSprite() {
  static ui::SpritePtr shade = [] {
    constexpr int kW = 64;
    auto texture = Texture::CreateDeferred(kW, 1, PixelFormat::Rgba8, [](auto& pixels) {
      for (int x = 0; x < kW; ++x) {
        // Stays 0 over the left half, then climbs towards 1. At x = 48 it is 48.5 / 64 * 2 - 1,
        // about 0.516, and the smooth step below turns that into an alpha of 121; the last column
        // comes out at 0.
        const float t = std::clamp((x + 0.5f) / kW * 2.0f - 1.0f, 0.0f, 1.0f);
        uint8_t* p = &pixels[static_cast<size_t>(x * 4)];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>((1.0f - t * t * (3 - 2 * t)) * 255);
      }
    });
    ui::SpritePtr sprite = ui::Sprite::Create(texture, {}, {}, "MenuShade");
    ui::SpriteLibrary::Add("MenuShade", sprite);
    return sprite;
  }();
  return shade;
}

// A chevron pointing left or right, white on clear.
ui::SpritePtr ArrowSprite(bool pointsLeft) {
  static ui::SpritePtr sprites[2];
  // One slot for each direction, filled on the first request and returned as it is after that.
  ui::SpritePtr& sprite = sprites[pointsLeft ? 0 : 1];
  if (sprite) return sprite;
  constexpr int kW = 32, kH = 60;
  // The direction is captured by value, so the callback has its own copy whenever the pixels are
  // asked for.
  auto texture = Texture::CreateDeferred(kW, kH, PixelFormat::Rgba8, [pointsLeft](auto& pixels) {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Distance from the chevron's two strokes, which meet at the tip.
        const float u = static_cast<float>(pointsLeft ? x : kW - 1 - x);
        // The distance from the middle row, which folds the two strokes into one slanted line: at
        // v from the middle it lies at u = 4 + 0.8 * v. In the outermost row v is 29.5 and the
        // line is at 27.6, still inside the width of 32.
        const float v = std::abs(y + 0.5f - kH / 2.0f);
        const float d = std::abs(u - 4.0f - v * 0.8f);
        // Solid up to 5 pixels from the line, then gone within one more, which gives a soft edge.
        // Beside the middle row the line is at 4.4, so u = 10 is 5.6 away and gets an alpha of
        // about 0.4.
        const float a = std::clamp(6.0f - d, 0.0f, 1.0f);
        uint8_t* p = &pixels[static_cast<size_t>((y * kW + x) * 4)];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(a * 255);
      }
    }
  });
  const std::string name = pointsLeft ? "MenuArrowLeft" : "MenuArrowRight";
  sprite = ui::Sprite::Create(texture, {}, {}, name);
  ui::SpriteLibrary::Add(name, sprite);
  return sprite;
}

// What the screens' buttons and relays call. It fills up as the menu is built: BuildLevels sets
// levelButtons, BuildExitMenu sets exit, and settingsBack arrives with the settings screen. A
// listener captures the pointer as it is at that moment, so a field set later does not reach
// buttons made earlier.
struct Handlers {
  FromCarToLevels* flights = nullptr;
  MainManuAnimator* screens = nullptr;
  MainMenuButtonsLogic* mainMenu = nullptr;
  CanvasSwap* canvasSwap = nullptr;
  CreditsBackButton* creditsBack = nullptr;
  SettingsBackButtons* settingsBack = nullptr;
  MenuLevelSelectButtons* levelButtons = nullptr;
  MainMenuCarSelectButtons* carStand = nullptr;
  AskCarBuyButtons* ask = nullptr;
  ExitButton* exit = nullptr;
  AudioSource* enterSound = nullptr;
  AudioSource* uiSound = nullptr;
};

// Copies six handlers into the screen's relay as they are now, so it must run after the last of
// them is set; a field still null at that point stays null in the relay.
void Relay(GameObject* screenRoot, const Handlers& h) {
  auto* relay = screenRoot->AddComponent<MenuButtons_Activator>();
  relay->levelSelect = h.levelButtons;
  relay->carSelect = h.carStand;
  relay->ask = h.ask;
  relay->credits = h.creditsBack;
  relay->settings = h.settingsBack;
  relay->mainMenu = h.mainMenu;
}

// Needs h.mainMenu set and the exit question already built, because the buttons capture both and
// the question's "Stay" button gets a second listener here.
Screen BuildMainMenu(GameObject* parent, Handlers& h, GameObject* exitMenu) {
  Screen s = MakeScreen("MainMenu", parent, "menu/MainCanvas.json");
  // A soft shade down the left side keeps the column readable over the bright sky.
  ui::Image* shade = Fill(Element("Shade", s.body, {0, 0.5f}, {0, 0}, {1000, 2400}),
                          Color(0.02f, 0.03f, 0.08f, 0.5f));
  shade->sprite = ShadeSprite();
  shade->raycastTarget = false;
  GameObject* column = Element("Column", s.body, {0, 0.5f}, {110, 20}, {640, 860});
  Write(Element("Title", column, {0, 1}, {-6, 0}, {900, 170}), "Flipwheel", 150,
        ui::TextAnchor::MiddleLeft, kGold);
  Write(Element("Tagline", column, {0, 1}, {0, -165}, {900, 60}), "Flip it. Land it. Drive on.", 40,
        ui::TextAnchor::MiddleLeft, kSoftText, false);
  const Vector2 size(520, 112);
  // The four buttons step down by 136: 112 for the button and 24 for the gap. A fifth would go at
  // -834.
  ui::Button* play = MakeButton("Play", column, {0, 1}, {0, -290}, size, "Play", kGreen, 50);
  ui::Button* credits = MakeButton("Credits", column, {0, 1}, {0, -426}, size, "Credits", kBlue);
  ui::Button* settings =
      MakeButton("Settings", column, {0, 1}, {0, -562}, size, "Settings", kSlate);
  ui::Button* exit = MakeButton("Exit", column, {0, 1}, {0, -698}, size, "Exit", kRed);
  // Play uses the same text row as the strip's Start button, so a change to that row's wording
  // shows on both.
  LocalizeCaption(play->gameObject(), TextRow::kStart);
  LocalizeCaption(credits->gameObject(), TextRow::kCredits);
  LocalizeCaption(settings->gameObject(), TextRow::kSettings);
  LocalizeCaption(exit->gameObject(), TextRow::kExit);
  // The controls line names the keys of the device in use (the device prompts switch it);
  // until a pad is seen it names both.
  GameObject* hints = Element("Hints", s.body, {0, 0}, {110, 50}, {1400, 50});
  GameObject* keysHint = Cover("Keys", hints);
  Write(keysHint, "Arrows or d-pad to choose  \xC2\xB7  Enter, Space or A to press", 30,
        ui::TextAnchor::MiddleLeft, kSoftText, false);
  GameObject* padHint = Cover("Pad", hints);
  Write(padHint, "D-pad or left stick to choose  \xC2\xB7  A to press  \xC2\xB7  B to go back", 30,
        ui::TextAnchor::MiddleLeft, kSoftText, false);
  padHint->SetActive(false);
  auto* swap = hints->AddComponent<ControlsInfoSwap>();
  swap->pcList = {Ref<GameObject>(keysHint)};
  swap->gamepadList = {Ref<GameObject>(padHint)};
  // The listener keeps a Ref and tests it on each press, so a press without a live handler does
  // nothing. The other buttons of the menu follow the same pattern.
  play->onClick.AddListener([m = Ref<MainMenuButtonsLogic>(h.mainMenu)] {
    if (m) m->StartButton();
  });
  credits->onClick.AddListener([m = Ref<MainMenuButtonsLogic>(h.mainMenu)] {
    if (m) m->ShowCredits();
  });
  settings->onClick.AddListener([m = Ref<MainMenuButtonsLogic>(h.mainMenu)] {
    if (m) m->ShowSettings();
  });
  // Exit asks first; its Yes quits.
  exit->onClick.AddListener(
      [m = Ref<MainMenuButtonsLogic>(h.mainMenu), q = Ref<GameObject>(exitMenu)] {
        // While the main menu's handler reports something in progress, a press on Exit is dropped,
        // so the question cannot open over a change of screens.
        if (!m || m->inProgress || !q) return;
        q->SetActive(true);
      });
  // Staying gives the focus back to Exit, where the question came from.
  if (Transform* stay = exitMenu->transform()->Find("Card/No")) {
    // Comes on top of the listener BuildExitMenu gave this button, which calls ExitButton::No. The
    // path in the search depends on the names "Card" and "No" used there; without a match the
    // focus is not handed back.
    stay->gameObject()->GetComponent<ui::Button>()->onClick.AddListener(
        [back = Ref<GameObject>(exit->gameObject())] {
          if (ui::EventSystem* events = ui::EventSystem::current())
            events->SetSelectedGameObject(back.get());
        });
  }
  Focus(s.focus, {play, credits, settings, exit});
  return s;
}

// The index counts from 0, the name and the caption from 1. Index 4 gives the scene name and
// caption of level 5, a _levelID of 4 and x = 4 * 509 = 2036. The last of 50 is at 24941, one unit
// off the strip's left bound of 24940.
GameObject* LevelButton(GameObject* content, int index, lvlImagesArray* pictures,
                        std::vector<Ref<GameObject>>& levelList, Handlers& h) {
  const Vector2 size(460, 300);
  GameObject* object = Element(LevelSceneName(index + 1), content, {0.5f, 0.5f},
                               {index * MenuLevels::kButtonSpacing, 0}, size);
  object->SetTag("LvlSelect");
  // Drawn first and thus behind the frame, which covers its middle: of the larger ring just the
  // border shows when it is lit.
  ui::Image* ring = Fill(Cover("Focus", object, 10.0f), kGold, "RoundedRect");
  ring->raycastTarget = false;
  Fill(Cover("Frame", object), Color(0.06f, 0.08f, 0.14f), "RoundedRect")->raycastTarget = false;
  GameObject* picture = Cover("Picture", object, -8.0f);
  ui::Image* image = Fill(picture, Color::white());
  image->raycastTarget = false;
  auto* shows = picture->AddComponent<LevelImage>();
  shows->image = image;
  shows->imagesArray = pictures;
  GameObject* band = Element("Band", object, {0.5f, 0}, {0, 8}, {size.x - 16, 70});
  Fill(band, Color(0, 0, 0, 0.55f))->raycastTarget = false;
  LocalizeLevel(Write(Element("Number", band, {0, 0.5f}, {22, 0}, {300, 70}),
                      "Level " + std::to_string(index + 1), 40, ui::TextAnchor::MiddleLeft),
                index + 1);
  GameObject* star = Element("Star", band, {1, 0.5f}, {-16, 0}, {56, 56});
  ui::Image* starImage = Fill(star, kGold);
  starImage->sprite = StarSprite();
  starImage->raycastTarget = false;
  // Made after the band, so that it lies over the picture, the number and the star and dims them
  // together; the "Coming soon" cover follows for the same reason.
  GameObject* lock = Cover("Lock", object, -8.0f);
  Fill(lock, Color(0.02f, 0.03f, 0.07f, 0.62f))->raycastTarget = false;
  Write(Element("Text", lock, {0.5f, 0.5f}, {0, 30}, {400, 60}), "Locked", 44,
        ui::TextAnchor::MiddleCenter, kSoftText);
  GameObject* soon = Cover("ComingSoon", object, -8.0f);
  Fill(soon, Color(0.04f, 0.05f, 0.1f, 0.78f))->raycastTarget = false;
  Write(Element("Text", soon, {0.5f, 0.5f}, {0, 30}, {400, 60}), "Coming soon", 44,
        ui::TextAnchor::MiddleCenter, kGold);

  ui::Button* button = ui::layout::AddRingFocus(object, ring, 0.5f);
  // Only left and right move on from a level button, so up and down do not carry the selection out
  // of the row.
  button->navigation.mode = ui::Navigation::Mode::Horizontal;
  button->onClick.AddListener([b = Ref<MenuLevelSelectButtons>(h.levelButtons)] {
    if (b) b->StartLevel();
  });
  auto* status = object->AddComponent<LevelUnlockStatus>();
  status->_levelID = index;
  status->_button = button;
  status->lockIcon = lock;
  status->comingSoon = soon;
  status->starIcon = star;
  // Appended in the order of the calls, so position i of the list is level i + 1.
  levelList.emplace_back(object);
  return object;
}

Screen BuildLevels(GameObject* parent, Handlers& h, PlayerPrefsHelper& helper,
                   lvlImagesArray* pictures, GameObject* fadeToBlack, Camera* camera) {
  Screen s = MakeScreen("Levels", parent, "menu/Levels.json");
  // On the strip's body: it reads the mixer's levels when the strip opens, to fade from.
  h.levelButtons = s.body->AddComponent<MenuLevelSelectButtons>();
  Write(Element("Title", s.body, {0.5f, 1}, {0, -60}, {1200, 110}), "Choose a level", 90,
        ui::TextAnchor::MiddleCenter, Color::white());
  // The strip: a full-width view whose content holds the buttons, level 1 in the middle.
  GameObject* strip = Element("Strip", s.body, {0.5f, 0.5f}, {0, 20}, {0, 380});
  auto* stripRect = strip->GetComponent<ui::RectTransform>();
  // Stretches the strip between the parent's left and right edges. With such anchors a width of 0
  // in the next line means exactly the parent's width, while 380 stays a plain height.
  stripRect->SetAnchors({0, 0.5f}, {1, 0.5f});
  stripRect->SetSizeDelta({0, 380});
  Fill(strip, Color(0, 0, 0, 0.001f));  // takes the drags and the wheel
  GameObject* content = Element("Content", strip, {0.5f, 0.5f}, {0, 0}, {460, 300});
  auto* scroll = strip->AddComponent<ui::ScrollRect>();
  scroll->content = content->GetComponent<ui::RectTransform>();
  scroll->vertical = false;
  // The content rect is one button wide and the other levels hang out over its right side, so
  // limits worked out from its size would be wrong. MenuLevels holds the range instead, from
  // kLeftBound to 0.
  scroll->movementType = ui::ScrollRect::MovementType::Unrestricted;
  scroll->scrollSensitivity = 60.0f;
  // Has to come after h.levelButtons is set, as the buttons capture it, and before the uses of
  // levelList.front() below, which expect level 1 there.
  for (int i = 0; i < PlayerPrefsHelper::kLevelCount; ++i)
    LevelButton(content, i, pictures, helper.levelList, h);

  auto* levels = strip->AddComponent<MenuLevels>();
  levels->scrollRect = scroll;
  levels->contentPanel = content->GetComponent<ui::RectTransform>();
  levels->cameraFly = h.flights;
  levels->ui_Sound = h.uiSound;
  levels->lvl1 = helper.levelList.front();
  levels->camera = camera;
  levels->fadeIN = fadeToBlack;
  levels->menuLevelSelectButtons = h.levelButtons;
  levels->maxLeftSide = 8.0f;
  levels->maxRightSide = 8.0f;
  // The arrows either side: bright when there is more that way, faint when not.
  auto arrow = [&](const char* name, Vector2 anchor, float x, bool pointsLeft) {
    GameObject* object = Element(name, s.body, anchor, {x, 20}, {64, 120});
    ui::Image* image = Fill(object, Color::white());
    image->sprite = ArrowSprite(pointsLeft);
    image->raycastTarget = false;
    return image;
  };
  levels->leftArrow = arrow("LeftArrow", {0, 0.5f}, 30, true);
  levels->rightArrow = arrow("RightArrow", {1, 0.5f}, -30, false);

  ui::Button* back = MakeButton("Back", s.body, {0.5f, 0}, {-250, 70}, {380, 112}, "Back", kSlate);
  ui::Button* start =
      MakeButton("Start", s.body, {0.5f, 0}, {250, 70}, {380, 112}, "Start", kGreen, 50);
  LocalizeCaption(back->gameObject(), TextRow::kBack);
  LocalizeCaption(start->gameObject(), TextRow::kStart);
  // Gives the button the TrackButtonsGamepad that gamepadScript collects further down.
  BackKeys(back);
  start->navigation.mode = ui::Navigation::Mode::None;
  back->navigation.mode = ui::Navigation::Mode::None;
  // The controls line of the device in use (the device prompts switch them).
  GameObject* hints = Element("Hints", s.body, {0.5f, 0}, {0, 14}, {1600, 44});
  Write(Cover("Keys", hints),
        "Left and right to choose  \xC2\xB7  Enter to start  \xC2\xB7  Esc to go back", 28,
        ui::TextAnchor::MiddleCenter, kSoftText, false);
  GameObject* padHint = Cover("Pad", hints);
  Write(padHint, "D-pad or left stick to choose  \xC2\xB7  A to start  \xC2\xB7  B to go back", 28,
        ui::TextAnchor::MiddleCenter, kSoftText, false);
  padHint->SetActive(false);
  start->onClick.AddListener([b = Ref<MenuLevelSelectButtons>(h.levelButtons)] {
    if (b) b->StartLevel();
  });
  back->onClick.AddListener([b = Ref<MenuLevelSelectButtons>(h.levelButtons)] {
    if (b) b->BackToCarSelect();
  });
  // The pad's Start presses Start too; the strip keeps the focus on its level buttons.
  auto* startPad = start->gameObject()->AddComponent<TrackButtonsGamepad>();
  startPad->buttonGet = GamepadKeys::Start;
  levels->gamepadScript = {Ref<TrackButtonsGamepad>(startPad),
                           Ref<TrackButtonsGamepad>(back->GetComponent<TrackButtonsGamepad>())};
  // The other half of a two-way link: the strip got h.levelButtons when it was made, but that
  // component was created first and could not know the strip yet.
  h.levelButtons->menuLevels = levels;
  // The strip's own code keeps the selection; the focus keeper only lights the hover.
  s.focus->firstSelected = helper.levelList.front();
  s.focus->SetEnabled(false);
  return s;
}

Screen BuildCredits(GameObject* parent, Handlers& h) {
  Screen s = MakeScreen("Credits", parent, "menu/Credits.json");
  GameObject* card = Card("Card", s.body, {1, 0.5f}, {-90, 0}, {1080, 940});
  Localize(Write(Element("Title", card, {0.5f, 1}, {0, -30}, {900, 100}), "Credits", 80,
                 ui::TextAnchor::MiddleCenter, kGold),
           TextRow::kCredits);
  // Runs downwards from below the title, 46 for a heading and 33 for a line. The loop does not
  // check for room: about 660 units, some 20 lines, are free above the buttons, and longer credits
  // would run into them.
  float y = -140.0f;
  for (const CreditLine& line : CreditLines()) {
    const bool heading = line.kind == CreditLine::Kind::Heading;
    Write(Element(heading ? "Heading" : "Line", card, {0, 1}, {60, y},
                  {960, heading ? 46.0f : 36.0f}),
          line.text, heading ? 34 : 26, ui::TextAnchor::MiddleLeft, heading ? kGold : kSoftText,
          heading);
    y -= heading ? 46.0f : 33.0f;
  }
  ui::Button* back = MakeButton("Back", card, {0.5f, 0}, {-180, 36}, {300, 100}, "Back", kSlate);
  LocalizeCaption(back->gameObject(), TextRow::kBack);
  ui::Button* console = MakeButton("Console", card, {0.5f, 0}, {190, 36}, {380, 100},
                                   "Developer console", kSlate, 34);
  BackKeys(back);
  back->onClick.AddListener([c = Ref<CreditsBackButton>(h.creditsBack)] {
    if (c) c->BackButton();
  });
  // Looks the platform manager up at the press instead of capturing it, because the copy made with
  // this scene may have given way to one that was already alive.
  console->onClick.AddListener([] {
    if (PlatformManager* manager = PlatformManager::I.get()) manager->ShowDevLogsAndFPS();
  });
  Focus(s.focus, {back, console});
  return s;
}

GameObject* BuildExitMenu(GameObject* canvas, Handlers& h) {
  GameObject* panel = Cover("ExitMenu", canvas);
  // Left as a raycast target, unlike the fades, so that clicks beside the card stop here and do
  // not reach the menu behind.
  Fill(panel, Color(0, 0, 0, 0.6f));
  GameObject* card = Card("Card", panel, {0.5f, 0.5f}, {0, 0}, {900, 440});
  Write(Element("Question", card, {0.5f, 1}, {0, -60}, {800, 100}), "Leave Flipwheel?", 78,
        ui::TextAnchor::MiddleCenter, Color::white());
  Write(Element("Note", card, {0.5f, 1}, {0, -150}, {800, 60}), "Your progress is saved.", 38,
        ui::TextAnchor::MiddleCenter, kSoftText, false);
  ui::Button* no = MakeButton("No", card, {0.5f, 0}, {-180, 60}, {300, 112}, "Stay", kGreen);
  ui::Button* yes = MakeButton("Yes", card, {0.5f, 0}, {180, 60}, {300, 112}, "Leave", kRed);
  // "Leave Flipwheel?": no stays, yes leaves.
  LocalizeCaption(no->gameObject(), TextRow::kNo);
  LocalizeCaption(yes->gameObject(), TextRow::kYes);
  BackKeys(no);
  h.exit = panel->AddComponent<ExitButton>();
  h.exit->exitMenu = panel;
  yes->onClick.AddListener([e = Ref<ExitButton>(h.exit)] {
    if (e) e->Yes();
  });
  no->onClick.AddListener([e = Ref<ExitButton>(h.exit)] {
    if (e) e->No();
  });
  auto* focus = panel->AddComponent<FirstSelectedUI>();
  Focus(focus, {no, yes});
  panel->SetActive(false);
  return panel;
}

// Fills the label fields of the loading component but not loadingScreen, which the caller sets
// from the returned object.
GameObject* BuildLoadingScreen(GameObject* canvas, LoadingMenu& loading) {
  GameObject* screen = Cover("LoadingScreen", canvas);
  Fill(screen, Color(0.04f, 0.05f, 0.1f));
  Write(Element("Title", screen, {0.5f, 0.5f}, {0, 80}, {1200, 170}), "Flipwheel", 150,
        ui::TextAnchor::MiddleCenter, kGold);
  GameObject* text = Element("Loading", screen, {0.5f, 0.5f}, {0, -60}, {900, 60});
  Localize(Write(text, "Loading\xE2\x80\xA6", 44, ui::TextAnchor::MiddleCenter, kSoftText, false),
           TextRow::kLoading);
  // Shares its place with the loading text, and the two would print over each other if both were
  // active. The error therefore starts switched off.
  GameObject* error = Element("Error", screen, {0.5f, 0.5f}, {0, -60}, {1400, 60});
  loading.errorLabel = Write(error, "", 38, ui::TextAnchor::MiddleCenter, kRed, false);
  error->SetActive(false);
  loading.loadingTextBlock = text;
  return screen;
}

// The warm-up objects: three small cubes the loading screen hides, each drawn with every
// material of its list in turn, so each shader is compiled before the menu shows.
void BuildWarmUp(Transform* cameraTransform, LoadingMenu& loading) {
  // The looks are dealt out to three cubes, 10, 8 and 5 of them, so several are warmed up side by
  // side. A new level look has to be added to one of the lists to be drawn ahead of time.
  const std::vector<LevelMaterial> opaque = {LevelMaterial::Asphalt,  LevelMaterial::RampPaint,
                                             LevelMaterial::Metal,    LevelMaterial::Kerb,
                                             LevelMaterial::DeckSide, LevelMaterial::Support,
                                             LevelMaterial::Checker,  LevelMaterial::Ground,
                                             LevelMaterial::Hill,     LevelMaterial::TreeCrown};
  const std::vector<LevelMaterial> machines = {
      LevelMaterial::MachinePaint, LevelMaterial::DarkSteel, LevelMaterial::Belt,
      LevelMaterial::Rollers,      LevelMaterial::Wood,      LevelMaterial::Barrel,
      LevelMaterial::Rubber,       LevelMaterial::Pontoon};
  const std::vector<LevelMaterial> glowing = {LevelMaterial::Water, LevelMaterial::Lava,
                                              LevelMaterial::Glass, LevelMaterial::LampGreen,
                                              LevelMaterial::LampRed};
  auto cube = [&](const char* name, float x) {
    // Attached to the camera and 2 units ahead of it, well past the near plane at 0.2, so the
    // cubes stay in view wherever the camera goes. Out of view they could be culled, and their
    // materials would not be drawn.
    GameObject* c = Drawn(name, cameraTransform, {x, 0, 2.0f},
                          MeshBuilder::Box({0.05f, 0.05f, 0.05f}), LevelMaterial::Metal);
    return c->GetComponent<MeshRenderer>();
  };
  loading.cube = cube("WarmUp1", -0.1f);
  loading.cube2 = cube("WarmUp2", 0.0f);
  loading.cube3 = cube("WarmUp3", 0.1f);
  for (LevelMaterial m : opaque)
    loading.Shaders.push_back(LevelMaterialOf(m));
  for (LevelMaterial m : machines)
    loading.Shaders2.push_back(LevelMaterialOf(m));
  for (LevelMaterial m : glowing)
    loading.Shaders3.push_back(LevelMaterialOf(m));
}

// With the defaults a source stays silent until something plays it. The sea is the one sound here
// that loops and starts by itself.
AudioSource* Sound(GameObject* object, const char* clip, AudioGroup group, float volume = 1.0f,
                   bool loop = false, bool playOnAwake = false) {
  auto* source = object->AddComponent<AudioSource>();
  source->clip = SoundBank::Get(clip);
  source->outputGroup = group;
  source->volume = volume;
  source->loop = loop;
  source->playOnAwake = playOnAwake;
  return source;
}

}  // namespace

// Returns null when the car's definition does not load, so callers have to check. The parent's
// origin is taken as the ground under the car.
GameObject* BuildDisplayCar(const std::string& carName, Transform* parent) {
  CarDefinitionResult loaded = LoadCarDefinition(carName);
  if (!loaded.definition) return nullptr;
  const CarDefinition& d = *loaded.definition;
  const CarLooks looks = BuildCarLooks(d);
  // Lifts the car until its tyres touch the parent's ground. With a radius of 0.35 and wheels at y
  // = 0.2 the car goes up by 0.15, which puts the wheel centres 0.35 above the ground.
  GameObject* car = Node(carName, parent, {0, d.wheels.radius - d.wheels.y, 0});
  GameObject* body = Node("Body", car->transform());
  auto* renderer = body->AddComponent<MeshRenderer>();
  renderer->SetMesh(looks.body);
  renderer->SetSharedMaterials(looks.bodyMaterials);
  // Left before right and rear before front. With an offset of 0.1 and a wheelbase of 2.6 the
  // axles sit at z = -1.2 and 1.4. The four wheels use the same tyre mesh, and BuildTraffic finds
  // them by their name and the sign of x.
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {-1.0f, 1.0f}) {
      GameObject* wheel = Node("Wheel", car->transform(),
                               {side * d.wheels.track * 0.5f, d.wheels.y,
                                d.wheels.offset + end * d.wheels.wheelbase * 0.5f});
      auto* tyre = wheel->AddComponent<MeshRenderer>();
      tyre->SetMesh(looks.tyre);
      tyre->SetSharedMaterials(looks.tyreMaterials);
    }
  }
  return car;
}

// Returns true on every path: a car that fails to load leaves a gap in the traffic but does not
// stop the menu.
bool BuildMenuScene() {
  // The profile component with the level strip's buttons; the platform manager's object
  // (a later copy removes itself when one lives already).
  GameObject* profile = GameObject::Create("PlayerPrefsHelper");
  auto* helper = profile->AddComponent<PlayerPrefsHelper>();
  BuildPlatformManagerObject(true);

  GameObject* postProcessing = SetSky();
  Transform* world = GameObject::Create("World")->transform();
  BuildGround(world);
  BuildRoad(world);
  BuildLighthouse(world);
  BuildPlaza(world);
  // The car stand faces the main menu's camera, the sea behind it: turned half round, since
  // its car and its viewpoint face its +Z.
  GameObject* standPlace = Node("Stand", world);
  standPlace->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
  // Built ahead of the camera and the screens because both draw on it: its viewpoint, its manager,
  // its button handlers, its prompts and its screen are linked in below.
  const CarStand stand = BuildCarStand(*standPlace);
  BuildTraffic(world);
  const Flyers flyers = BuildFlyers(world);
  const Anchors anchors = BuildAnchors();

  // The camera: a rig at the origin that the first entrance swings in, holding the camera
  // the flights move.
  GameObject* rig = GameObject::Create("CameraRig");
  auto* intro = rig->AddComponent<Animator>();
  intro->SetController(FindAnimatorController("menu/CameraIntro.json"));
  // Starts off so that the entrance does not play out behind the loading screen; the loading
  // component is handed it as mainCameraANI.
  intro->SetEnabled(false);
  // The stand's orbit turns a pivot of its own under the rig, about the car on the stand, so
  // the entrance's swing of the rig and the orbit never write the same transform.
  GameObject* orbit = Node("StandOrbit", rig->transform(), standPlace->transform()->position());
  auto* rotate = orbit->AddComponent<CameraRotate>();
  rotate->menuUi = stand.manager;
  rotate->SetEnabled(false);  // from the camera's arrival at the stand
  GameObject* view = Node("Main Camera", orbit->transform());
  view->SetTag("MainCamera");
  // Set in world space, after parenting. The orbit's pivot stands at the car and not at the
  // origin, so the anchor's numbers used as local ones would put the camera in the wrong place.
  view->transform()->SetPositionAndRotation(anchors.mainMenu->position(),
                                            anchors.mainMenu->rotation());
  auto* camera = view->AddComponent<Camera>();
  camera->fieldOfView = 50.0f;
  camera->nearClipPlane = 0.2f;
  // Beyond the far corners of the sea, which lie about 1,020 away, so the water is not cut off
  // short of its edge.
  camera->farClipPlane = 1500.0f;
  camera->antialiasing = AntialiasingMode::Fxaa;
  // The quality's anti-aliasing wish, applied when the settings start.
  FXAA* antialiasing = view->AddComponent<FXAA>();
  view->AddComponent<AudioListener>();
  auto* flights = view->AddComponent<FromCarToLevels>();
  flights->levelSelectAnchor = anchors.levelSelect;
  // The one viewpoint that comes with the car stand; the other six are made by BuildAnchors.
  flights->carSelectAcnhor = stand.cameraAnchor;
  flights->mainMenuAnchor = anchors.mainMenu;
  flights->startRacingAnchor = anchors.startRacing;
  flights->creditsAnchor = anchors.credits;
  flights->settingsAnhor = anchors.settings;
  flights->alternativeStartAnchor = anchors.alternativeStart;
  flights->smooth = 1.0f;
  flights->rotarot = rotate;

  // Sounds: the sea, the music, the interface.
  GameObject* logic = GameObject::Create("MenuLogic");
  logic->AddComponent<OnAplicationFocus_Menu>();
  GameObject* sea = Node("SeaSound", world, {0, 0, 40});
  Sound(sea, "ambience_sea", AudioGroup::Other, 0.55f, true, true);
  GameObject* music = Node("Music", logic->transform());
  // MenuMusic starts this source itself, sets the intro clip once more and later swaps in the
  // loop. The volume and the mixer group given here stay in force for both clips.
  logic->AddComponent<MenuMusic>()->source =
      Sound(music, "music_menu_intro", AudioGroup::Music, 0.8f);
  Handlers h;
  h.enterSound = Sound(Node("EnterSound", logic->transform()), "ui_click", AudioGroup::Ui);
  h.uiSound = Sound(Node("UiSound", logic->transform()), "ui_hover", AudioGroup::Ui, 0.6f);
  AudioSource* startSound =
      Sound(Node("StartSound", logic->transform()), "slowmo_enter", AudioGroup::Ui, 0.8f);

  // These handlers have to be in place before the screens below are built, since the buttons take
  // them in as they are made.
  h.flights = flights;
  h.screens = logic->AddComponent<MainManuAnimator>();
  h.mainMenu = logic->AddComponent<MainMenuButtonsLogic>();
  h.canvasSwap = logic->AddComponent<CanvasSwap>();
  h.creditsBack = logic->AddComponent<CreditsBackButton>();
  h.carStand = stand.buttons.get();
  h.ask = stand.ask.get();
  auto* pictures = logic->AddComponent<lvlImagesArray>();
  // Done before the strip is built, whose level pictures are given this array.
  pictures->LoadPictures();

  // The screens.
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->SetLayer(GameLayers::kUi);
  ui::EnsureRectTransform(canvas);
  canvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
  // Weighs the screen's width and height equally, so neither a very wide nor a very tall window
  // alone decides the size of the interface.
  canvas->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

  GameObject* exitMenu = nullptr;
  // The roots are made empty first because siblings draw in the order of creation. This lets the
  // exit question be built before the main menu, which needs it, and still lie over it.
  GameObject* mainCanvas = Cover("MainCanvas", canvas);
  GameObject* levelsCanvas = Cover("LevelsCanvas", canvas);
  GameObject* creditsRoot = Cover("CreditsCanvas", canvas);
  exitMenu = BuildExitMenu(canvas, h);
  GameObject* startRace = Cover("StartRace", canvas);
  Write(Element("Ready", startRace, {0.5f, 0.5f}, {0, 0}, {1400, 160}), "Get ready!", 130,
        ui::TextAnchor::MiddleCenter, kGold);
  startRace->SetActive(false);
  flights->StartRaceCanvas = startRace;
  // The object names run against the animations: "FadeIN" plays the fade to black and "FadeOUT"
  // the clearing. The variables say which is which.
  GameObject* fadeToBlack = MakeFade("FadeIN", canvas, kFadeOutAnimation);
  GameObject* fadeFromBlack = MakeFade("FadeOUT", canvas, kFadeInAnimation);
  GameObject* fps = Cover("FPS_test", canvas);
  FPSCounter::AddTo(fps);
  fps->SetActive(false);
  GameObject* settingsRoot = Cover("SettingsCanvas", canvas);

  const Screen mainMenu = BuildMainMenu(mainCanvas, h, exitMenu);
  const Screen levels = BuildLevels(levelsCanvas, h, *helper, pictures, fadeToBlack, camera);
  const Screen credits = BuildCredits(creditsRoot, h);
  SettingsScreenLinks settingsLinks;
  settingsLinks.flights = flights;
  settingsLinks.screens = h.screens;
  settingsLinks.enterSound = h.enterSound;
  settingsLinks.click = h.uiSound;
  settingsLinks.postProcessing = postProcessing;
  settingsLinks.antialiasing = antialiasing;
  const SettingsScreen settings = BuildSettingsScreen(settingsRoot, settingsLinks);
  // The last handler to arrive. The relays below copy it, so they cannot be set up any earlier.
  h.settingsBack = settings.back;
  for (const Screen* s : {&mainMenu, &levels, &credits})
    Relay(s->root, h);
  Relay(settings.root, h);

  h.screens->CarSelect = stand.screen;
  h.screens->MainMenu = mainMenu.root;
  h.screens->mainCanvasAnim = mainMenu.animator;
  h.screens->Credits = credits.root;
  h.screens->_Settings = settings.root;
  h.mainMenu->enterSound = h.enterSound;
  h.mainMenu->fromCarToLevels = flights;
  h.mainMenu->firstSelectedUI = mainMenu.focus;
  h.mainMenu->mainManuAnimator = h.screens;
  h.mainMenu->animationTrigger = stand.screenTrigger;
  h.mainMenu->menuUiManager = stand.manager;
  // The credits and the settings are both reached through the main menu's own trigger, while
  // animationTrigger above belongs to the car stand's screen.
  h.mainMenu->animationTrigger_Credits = mainMenu.trigger;
  h.mainMenu->animationTrigger_Settings = mainMenu.trigger;
  // These two are the outer roots, not the screens inside them, so switching one off takes the
  // screen's animator along with its body.
  h.canvasSwap->mainCanvas = mainCanvas;
  h.canvasSwap->levelsCanvas = levelsCanvas;
  h.canvasSwap->carSelect = stand.screen;
  h.creditsBack->fromCarToLevels = flights;
  h.creditsBack->mainManuAnimator = h.screens;
  h.creditsBack->enterSound = h.enterSound;
  h.levelButtons->fromCarToLevels = flights;
  h.levelButtons->sound = startSound;
  h.levelButtons->enterSound = h.enterSound;
  h.levelButtons->canvasSwap = h.canvasSwap;
  h.levelButtons->triger1 = stand.screenTrigger;
  h.levelButtons->triger2 = levels.trigger;
  // The car screen's way on to the strip and back to the main menu.
  stand.buttons->fromCarToLevels = flights;
  stand.buttons->mainManuAnimator = h.screens;
  stand.buttons->animationTrigger2 = levels.trigger;
  stand.manager->mainMenu = mainMenu.root;
  stand.manager->levelSelectUI = levels.root;
  stand.manager->qualitySettingsMenu = settings.quality;
  // The strip is left out: its focus keeper is disabled and MenuLevels was given the same sound
  // directly.
  for (const Screen* s : {&mainMenu, &credits})
    s->focus->ui_Sound = h.uiSound;
  settings.focus->ui_Sound = h.uiSound;
  // The main menu's and the strip's controls lines follow the device in use with the stand's
  // prompts: the keys' line, or the pad's once a pad is used.
  for (const Screen* s : {&mainMenu, &levels}) {
    // Relies on the names the builders gave: a screen without "Hints" is skipped, but one that has
    // it must hold both "Keys" and "Pad". The strip's line is switched through these lists alone;
    // the main menu's also has a ControlsInfoSwap of its own.
    Transform* hints = s->body->transform()->Find("Hints");
    if (!hints) continue;
    stand.prompts->pc_ButtonsList.emplace_back(hints->Find("Keys")->gameObject());
    stand.prompts->gamepadButtonsList.emplace_back(hints->Find("Pad")->gameObject());
  }

  // The loading screen and the entrance.
  auto* loading = logic->AddComponent<LoadingMenu>();
  loading->loadingScreen = BuildLoadingScreen(canvas, *loading);
  loading->fadeIN = fadeToBlack;
  loading->fadeOUT = fadeFromBlack;
  loading->menu = mainCanvas;
  loading->mainCameraANI = intro;
  loading->plane = flyers.plane;
  loading->mainMenuAnimator = mainMenu.animator;
  loading->cameraMove = flights;
  loading->bigPlane = flyers.bigPlane;
  loading->hawk = flyers.hawk;
  loading->_camera = camera;
  // Needs the camera's transform, as the cubes ride along with it.
  BuildWarmUp(view->transform(), *loading);
  // The fades and the loading screen sit over the screens.
  loading->loadingScreen->transform()->SetAsLastSibling();
  // Each call moves its object to the end, so the order of the three counts: the fades finish
  // above the loading screen and can cover it. Without the calls the settings, created after the
  // fades, would draw over them.
  fadeToBlack->transform()->SetAsLastSibling();
  fadeFromBlack->transform()->SetAsLastSibling();
  Log::Info("the menu is built: {} level buttons", helper->levelList.size());
  return true;
}

}  // namespace fw::game
