#pragma once
// A headless world for level tests: physics and input hooked in, the game's types registered,
// every static back at its start (GameTestWorld: the profile in memory, no checkpoint banked),
// and levels loaded from text or from tests/fixtures/levels through the level format, into a
// scene of the build list as the game loads them.
//
// By default the level spawns a stand-in car ("CARS/LevelTestCar"): a body tagged "Player"
// with wheel colliders named as a car's are, and the car's components switched off, so a test
// can put it where it wants and set what the car would report (grounded, on its roof). Tests
// that drive the real car name it instead.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "level/CarExplosionManager.h"
#include "level/ObjectsManager.h"
#include "levelgen/LevelPlan.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {
class CarController;
}

namespace fw::game::testing {

inline constexpr std::string_view kStandInCar = "LevelTestCar";
/// The build number fixture levels load under (outside the game's 1..50).
inline constexpr int kFixtureScene = 90;
inline constexpr float kFrame = 1.0f / 60.0f;

/// The stand-in car's template: a box body on the car layer, four wheel spheres as child
/// colliders of the same body, and the car's components, switched off.
GameObject* MakeStandInCar(std::string_view name, Scene into);

class LevelWorld {
 public:
  explicit LevelWorld(std::string_view car = kStandInCar);

  /// Plans level text and loads it as the game would; a level that fails fails the test.
  /// It loads as scene `buildIndex` of the build list (named "Fixture").
  bool Load(std::string_view text, std::string_view source = "fixture.json",
            int buildIndex = kFixtureScene);

  /// Loads tests/fixtures/levels/<name>.json.
  bool LoadFixture(const std::string& name);

  LevelState* level() const { return LevelState::I.get(); }
  /// The car's controller (the test that reads it includes vehicle/CarController.h).
  CarController* car() const;
  Rigidbody* body() const { return level()->playerRigidbody.get(); }
  Transform* carRoot() const { return level()->playerTransform.get(); }

  /// Puts the car at a world position (moving at `velocity`), off its spawn pose.
  void PlaceCar(Vector3 position, Vector3 velocity = Vector3::zero());

  void Frames(int n) { world.Run(n, kFrame); }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  /// Runs frames until `done` holds or `limit` seconds have passed; the seconds it took.
  template <class Fn>
  float RunUntil(Fn done, float limit) {
    const double from = Time::time();
    while (!done() && Time::time() - from < limit)
      world.Tick(kFrame);
    return static_cast<float>(Time::time() - from);
  }

  bool WinShown() const { return level() && level()->won(); }
  bool GameOverShown() const { return level() && level()->lost(); }
  bool ExplosionStarted() const {
    return level() && level()->carExplosionManager && level()->carExplosionManager->enabled();
  }

  GameTestWorld world;

 private:
  std::unique_ptr<LevelPlan> plan_;
};

/// A level's pieces between a start and whatever the test needs, as level text.
inline std::string LevelText(std::string_view pieces, std::string_view settings = "{}") {
  return "{\"format\": 1, \"settings\": " + std::string(settings) +
         ", \"pieces\": [{\"type\": \"start\", \"id\": \"start\", \"x\": 0, \"y\": 0}, " +
         std::string(pieces) + "]}";
}

}  // namespace fw::game::testing
