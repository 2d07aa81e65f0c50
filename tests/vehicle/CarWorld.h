#pragma once
// A tiny level for the car: a flat road (optionally a ramp on it), the spawn holder turned to
// face world +X, and an ObjectsManager that spawns the car from "CARS/<name>" as a level
// does. Frames are one physics step long, so each Tick is exactly one step. Devices are fed
// through the input system; everything is put back when the test ends (GameTestWorld).

#include <cmath>
#include <string>

#include "audio/RandomMusic.h"
#include "audio/SoundManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "cargen/CarTemplate.h"
#include "game/GameTestWorld.h"
#include "game/GameTypes.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "world/GameLayers.h"
#include "level/ObjectsManager.h"
#include "platform/app/EngineTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/StaticMesh.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"
#include "world/GameLayers.h"

namespace fw::game::testing {

inline constexpr float kStep = 0.01f;

/// A static box whose top face is at `top`, spanning x from `fromX` to `toX`.
inline GameObject* Slab(const std::string& name, float fromX, float toX, float top,
                        int layer = GameLayers::kTrack) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition({(fromX + toX) * 0.5f, top - 0.5f, 0});
  go->AddComponent<BoxCollider>()->SetSize({toX - fromX, 1, 12});
  return go;
}

/// A stretch of flat road: from x, to x, top y.
struct RoadPiece {
  float fromX, toX, top;
};

/// Road pieces merged into one static mesh on the track layer, as levels build theirs.
inline GameObject* Track(std::initializer_list<RoadPiece> pieces,
                         std::initializer_list<std::pair<Pose, Vector3>> boxes = {}) {
  StaticMeshBuilder track;
  for (const RoadPiece& p : pieces) {
    track.AddBox({{(p.fromX + p.toX) * 0.5f, p.top - 0.5f, 0}, Quaternion::identity()},
                 {(p.toX - p.fromX) * 0.5f, 0.5f, 6});
  }
  for (const auto& [pose, half] : boxes)
    track.AddBox(pose, half);
  GameObject* go = GameObject::Create("Track");
  go->SetLayer(GameLayers::kTrack);
  go->AddComponent<MeshCollider>()->SetMesh(track.Build());
  return go;
}

/// A board rising along +X from (atX, 0) at `degrees`, `length` long on the slope.
inline std::pair<Pose, Vector3> RampBoard(float atX, float length, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const Vector3 along(std::cos(rad), std::sin(rad), 0), normal(-std::sin(rad), std::cos(rad), 0);
  const Vector3 centre = Vector3(atX, 0, 0) + along * (length * 0.5f) - normal * 0.25f;
  return {{centre, Quaternion::Euler(0, 0, degrees)}, {length * 0.5f, 0.25f, 6}};
}

class CarWorld {
 public:
  /// Spawns `car` on a road whose top is at y = 0. With `road` false there is no road: the
  /// car hangs where the road would be until something is built under it.
  explicit CarWorld(const std::string& car = "Diziveru", bool road = true) {
    Physics::HookInto(world.loop());
    InputSystem::Main().AddToFrameLoop(world.loop());
    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterCarTemplates();
    PlayerPrefsHelper::onTestDriveCar = car;
    Time::SetFixedDeltaTime(kStep);

    if (road) Track({{-60, 3000, 0}});
    // Levels run along +X: the holder's parent faces +X, the holder itself is unturned.
    GameObject* spawns = GameObject::Create("Spawns");
    spawns->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* start = GameObject::Create("Start");
    start->transform()->SetParent(spawns->transform(), false);
    start->transform()->SetPosition({0, 0, 0});  // on the road: the car lifts itself

    GameObject* levelObject = GameObject::Create("Level");
    levelObject->SetActive(false);  // so the manager sees its checkpoints on creation
    level = levelObject->AddComponent<ObjectsManager>();
    level->checkpoints = {start->transform()};
    levelObject->SetActive(true);
    if (root()) spawnY = root()->position().y;
  }

  CarController* car() const { return level->carController.get(); }
  Rigidbody* body() const { return level->playerRigidbody.get(); }
  Transform* root() const { return level->playerTransform.get(); }

  void Steps(int n) { world.Run(n, kStep); }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

  /// A pad, present from the next frame on.
  Gamepad* Pad() {
    if (!pad_) pad_ = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad");
    return pad_;
  }
  void Triggers(float left, float right) {
    Pad()->SetAxis(GamepadAxis::LeftTrigger, left);
    Pad()->SetAxis(GamepadAxis::RightTrigger, right);
  }
  void Stick(float x) { Pad()->SetLeftStick({x, 0}); }

  /// The level's sound manager with its music object, before the car's first frame.
  RandomMusic* AddSounds() {
    GameObject* music = GameObject::Create("Music");
    auto* source = music->AddComponent<AudioSource>();
    auto* random = music->AddComponent<RandomMusic>();
    GameObject::Create("Sounds")->AddComponent<SoundManager>()->music = source;
    return random;
  }

  /// The level's destruction component, switched off until something switches it on, as
  /// every level has it.
  CarExplosionManager* AddDestruction() {
    GameObject* object = GameObject::Create("ExplosionManager");
    object->SetActive(false);
    auto* destruction = object->AddComponent<CarExplosionManager>();
    destruction->SetEnabled(false);
    object->SetActive(true);
    level->carExplosionManager = destruction;
    return destruction;
  }

  bool AllWheelsDown() const {
    const CarController* c = car();
    return c->isFLgrounded && c->isFRgrounded && c->isRLgrounded && c->isRRgrounded;
  }

  GameTestWorld world;
  ObjectsManager* level = nullptr;
  /// Where the car's origin starts: its ride height above the road.
  float spawnY = 0;

 private:
  Gamepad* pad_ = nullptr;
};

}  // namespace fw::game::testing
