#pragma once
// A stand-in for a level, for the camera and music components: an ObjectsManager whose fields
// are set the way a level sets them, a fake car body (facing +X, no gravity unless a test wants
// it, with its camera point) that the test moves itself, the car's controller state as plain
// data, and the win and game-over panels, hidden. Physics and the audio update run in the
// frame; everything is put back when the test ends (GameTestWorld).

#include "camera/SmoothFollow.h"
#include "game/GameTestWorld.h"
#include "level/ObjectsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "vehicle/CarController.h"

namespace fw::game::testing {

class LevelStandIn {
 public:
  static constexpr double kFrame = TestWorld::kFrame;

  LevelStandIn() {
    Physics::HookInto(world.loop());
    world.loop().Add(FramePhase::Draw,
                     [] { AudioSystem::Main().Update(Time::unscaledDeltaTime()); });

    // The manager is never created as a level's would be (it would spawn a car from the
    // templates); its fields are filled in here instead.
    GameObject* levelObject = GameObject::Create("Level");
    levelObject->SetActive(false);
    level = levelObject->AddComponent<ObjectsManager>();
    ObjectsManager::I = level;

    car = GameObject::Create("Car");
    car->SetTag("Player");
    car->transform()->SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(0, 90, 0));
    body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    car->AddComponent<BoxCollider>()->SetSize({1.6f, 1.2f, 3.6f});
    GameObject* point = GameObject::Create("CameraPoint");
    point->transform()->SetParent(car->transform(), false);
    point->transform()->SetLocalPosition(kStartPoint);

    GameObject* state = GameObject::Create("CarState");
    state->SetActive(false);
    controller = state->AddComponent<CarController>();

    level->player = car;
    level->playerTransform = car->transform();
    level->playerRigidbody = body;
    level->cameraPoint = point->transform();
    level->carController = controller;
    level->winUI = Panel("Win");
    level->gameoverUI = Panel("GameOver");
  }

  /// Where the camera point sits on the car at spawn.
  static constexpr Vector3 kStartPoint = ObjectsManager::kCameraPoint;

  /// Puts the car at a world position (keeping its rotation) with a velocity.
  void PlaceCar(Vector3 position, Vector3 velocity = Vector3::zero()) {
    car->transform()->SetPosition(position);
    body->SetVelocity(velocity);
  }

  /// The level's camera rig at `at`: the chase camera on the rig, the swing node below it
  /// and the camera below that, published as a level publishes them.
  SmoothFollow* AddChaseCamera(Vector3 at) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition(at);
    GameObject* offset = GameObject::Create("CameraOffset");
    offset->transform()->SetParent(rig->transform(), false);
    GameObject* view = GameObject::Create("MainCamera");
    view->transform()->SetParent(offset->transform(), false);
    level->mainCamera = view->AddComponent<Camera>();
    auto* follow = rig->AddComponent<SmoothFollow>();
    follow->cameraOffSet = offset->transform();
    level->cameraFollow = follow;
    return follow;
  }

  Transform* cameraPoint() const { return level->cameraPoint.get(); }

  void Run(int frames) { world.Run(frames, kFrame); }
  void Seconds(double seconds) { world.RunSeconds(seconds, kFrame); }

  GameTestWorld world;
  ObjectsManager* level = nullptr;
  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  CarController* controller = nullptr;

 private:
  static Ref<GameObject> Panel(const char* name) {
    GameObject* panel = GameObject::Create(name);
    panel->SetActive(false);
    return panel;
  }
};

}  // namespace fw::game::testing
