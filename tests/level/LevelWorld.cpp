#include "LevelWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/RandomMusic.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "game/GameTypes.h"
#include "level/CheckPointManager.h"
#include "levelgen/LevelScene.h"
#include "world/GameLayers.h"
#include "platform/anim/Animator.h"
#include "platform/app/EngineTypes.h"
#include "platform/app/UiDeviceInput.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiInput.h"
#include "vehicle/CarController.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/FlipBonus.h"
#include "world/GameLayers.h"

namespace fw::game::testing {

GameObject* MakeStandInCar(std::string_view name, Scene into) {
  GameObject* car = GameObject::Create(std::string(name), into);
  car->SetTag("Player");
  car->SetLayer(GameLayers::kCar);
  car->transform()->SetLocalPosition({0, 0.75f, 0});  // its ride height above the holder
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(400);
  body->SetDrag(0.33f);
  body->SetAngularDrag(5);
  car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.7f, 4.0f});
  car->AddComponent<CarController>()->SetEnabled(false);
  auto* flips = car->AddComponent<FlipBonus>();
  flips->SetEnabled(false);
  auto* parts = car->AddComponent<Car_Initialization>();
  parts->SetEnabled(false);
  parts->flipBonus = flips;
  GameObject* aim = GameObject::Create("CameraPoint", into);
  aim->transform()->SetParent(car->transform(), false);
  parts->cameraPoint = aim->transform();
  for (const char* wheel : {"FL rb", "FR rb", "RL rb", "RR rb"}) {
    GameObject* w = GameObject::Create(wheel, into);
    w->SetTag("Wheel");
    w->SetLayer(GameLayers::kWheels);
    w->transform()->SetParent(car->transform(), false);
    // The wheel's name gives its corner: "FL rb" goes to (-0.9, -0.4, 1.5) and "RR rb" to (0.9,
    // -0.4, -1.5). With the car 0.75 up, a wheel's centre is 0.35 above the holder, exactly its
    // radius, so the wheels just reach down to the holder's height.
    const float side = wheel[1] == 'L' ? -0.9f : 0.9f;
    const float along = wheel[0] == 'F' ? 1.5f : -1.5f;
    w->transform()->SetLocalPosition({side, -0.4f, along});
    w->AddComponent<SphereCollider>()->SetRadius(0.35f);
  }
  return car;
}

CarController* LevelWorld::car() const {
  return level()->carController.get();
}

LevelWorld::LevelWorld(std::string_view car) {
  Physics::HookInto(world.loop());
  Animator::HookInto(world.loop());
  InputSystem::Main().AddToFrameLoop(world.loop());
  RegisterEngineTypes();
  RegisterGameTypes();
  const std::string standIn = "CARS/" + std::string(kStandInCar);
  Resources::AddProvider(standIn, MakeStandInCar);
  // The path is captured by value because the teardown runs long after this constructor's local is
  // gone.
  world.AddTeardown([standIn] { Resources::RemoveProvider(standIn); });
  PlayerPrefsHelper::onTestDriveCar = std::string(car);
  // The tester has seen the controls tutorial: it would freeze every level two seconds in.
  // Tests of the tutorial delete the key.
  Prefs::SetInt(PlayerPrefsHelper::TrainingID, 1);
  // The menus hear the keys and the pad as they do in the game.
  ui::SetUiInputProvider(ReadUiInputFromDevices);
  // The provider is set globally, so it is cleared with the world and does not carry over into the
  // next test.
  world.AddTeardown([] { ui::SetUiInputProvider(nullptr); });
}

bool LevelWorld::Load(std::string_view text, std::string_view source, int buildIndex) {
  LevelPlanResult plan = PlanLevelText(text, source);
  EXPECT_TRUE(plan) << plan.error;
  if (!plan) return false;
  // Kept in a member because the builder below reads the plan when the scene is built, not when it
  // is registered. It captures this, so the world must outlive its scene.
  plan_ = std::move(plan.plan);
  SceneManager::AddToBuild(buildIndex, "Fixture",
                           [this, buildIndex] { return BuildLevel(*plan_, buildIndex); });
  if (!SceneManager::LoadSceneNow(buildIndex) || !level()) return false;
  // The stand-in car gives no input, so the level would hold it at its start for ever: start
  // the level as the player's first input does.
  if (PlayerPrefsHelper::onTestDriveCar == kStandInCar) {
    if (auto* music = GameObject::FindObjectOfType<RandomMusic>()) music->enableMusic = true;
  }
  return true;
}

bool LevelWorld::LoadFixture(const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::path(FW_SOURCE_DIR) / "tests/fixtures/levels" / (name + ".json");
  // A file that cannot be opened leaves the stream empty, and Load is then given empty text.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return Load(text.str(), name + ".json");
}

void LevelWorld::PlaceCar(Vector3 position, Vector3 velocity) {
  // Let go of the parent first, so that the car is placed in the world and not moved along with
  // its holder. The spin is cleared below, but the rotation stays as it was.
  carRoot()->SetParent(nullptr, true);
  body()->SetPosition(position);
  body()->SetVelocity(velocity);
  body()->SetAngularVelocity(Vector3::zero());
}

}  // namespace fw::game::testing
