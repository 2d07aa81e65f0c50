// The hazards that destroy the car and the explosive barrels' boost, in levels with the real
// car: a crash wall only above 30 m/s and only for the body, the roof resting on a ramp left
// alone, the boost's throw towards its target with the speed cap lifted, a silent boost that
// lets a slow car through, and barrels that stand again after a reload.
#include <gtest/gtest.h>

#include "../level/LevelWorld.h"
#include "MechanismWorld.h"
#include "audio/RandomMusic.h"
#include "level/CarExplosionManager.h"
#include "level/PlayerExplosionRaycast.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/ExplosionPusher.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/CameraShake.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/NitroSystem.h"
#include "world/GameLayers.h"

namespace fw::game::testing {
namespace {

// The real car on the road, let go as the player's first input lets it go, so it coasts
// where a test throws it.
void Ready(LevelWorld& w, std::string_view level) {
  ASSERT_TRUE(w.Load(level));
  if (auto* music = GameObject::FindObjectOfType<RandomMusic>()) music->enableMusic = true;
  w.Seconds(0.3f);
}

// The whole car, body and wheels, moved by the same offset and set moving at `velocity`.
void Throw(LevelWorld& w, Vector3 position, Vector3 velocity) {
  const Vector3 by = position - w.body()->position();
  for (Rigidbody* body : w.level()->player->GetComponentsInChildren<Rigidbody>()) {
    body->SetPosition(body->position() + by);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(Vector3::zero());
  }
}

struct CrashCase {
  const char* name;
  float speed;
  bool destroyed;
};

class CrashWall : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashWall, DestroysOnlyACarBodyFasterThanThirty) {
  const CrashCase c = GetParam();
  LevelWorld w("Diziveru");
  Ready(w, LevelText(kRoad));
  GameObject* wall = Make("crash wall", {60, 2, 0});
  Zone(wall, {1, 4, 8});
  wall->AddComponent<ExplosionCarTrigger>()->isCrash = true;
  // Gravity off and the drive idle: the car coasts into the zone at the speed given, from
  // just short of it (in the air its drag would soon slow it).
  w.body()->SetUseGravity(false);
  Throw(w, {57.2f, 1.2f, 0}, {c.speed, 0, 0});
  w.RunUntil([&] { return w.carRoot()->position().x > 62.0f || w.ExplosionStarted(); }, 2.0f);
  EXPECT_EQ(w.ExplosionStarted(), c.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrashWall,
                         ::testing::Values(CrashCase{"AtThirty", 29.9f, false},
                                           CrashCase{"AboveThirty", 32.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrashWall, AWheelAloneNeverSetsItOff) {
  LevelWorld w("Diziveru");
  Ready(w, LevelText(kRoad));
  GameObject* wall = Make("crash wall", {60, 0.2f, 0});
  Zone(wall, {1, 0.3f, 8});  // low: only the tyres reach it
  wall->AddComponent<ExplosionCarTrigger>()->isCrash = true;
  Throw(w, {50, 0.9f, 0}, {35, 0, 0});
  w.RunUntil([&] { return w.carRoot()->position().x > 63.0f; }, 2.0f);
  EXPECT_FALSE(w.ExplosionStarted());
}

// The crash wall piece as a level builds it from its defaults: a car driven into it fast is
// destroyed, a slow one is stopped at the bricks and lives.
struct WallRun {
  const char* name;
  float speed;
  bool destroyed;
};

class CrashWallPiece : public ::testing::TestWithParam<WallRun> {};

TEST_P(CrashWallPiece, DestroysAFastCarAndStopsASlowOne) {
  const WallRun c = GetParam();
  LevelWorld w("Diziveru");
  Ready(w, LevelText(std::string(kRoad) + R"(, {"type": "crashwall", "id": "wall", "x": 40})"));
  Throw(w, {32, 0.9f, 0}, {c.speed, 0, 0});
  w.RunUntil([&] { return w.ExplosionStarted(); }, 2.0f);
  EXPECT_EQ(w.ExplosionStarted(), c.destroyed);
  if (!c.destroyed) {
    EXPECT_LT(w.carRoot()->position().x, 40.0f) << "the wall let the car through";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrashWallPiece,
                         ::testing::Values(WallRun{"Fast", 38.0f, true},
                                           WallRun{"Slow", 12.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press from its defaults, from above and from the side: it crushes a car waiting under
// it, the crush flattening the car along the stroke, and lets a car through that passes
// while it is open.
class Press : public ::testing::TestWithParam<const char*> {
 protected:
  std::string PressLevel(std::string_view more = "") const {
    return LevelText(std::string(kRoad) +
                     R"(, {"type": "press", "id": "press", "x": 40, "from": ")" + GetParam() +
                     "\"" + std::string(more) + "}");
  }
};

TEST_P(Press, CrushesACarWaitingUnderIt) {
  const bool side = std::string_view(GetParam()) == "side";
  LevelWorld w("Diziveru");
  Ready(w, PressLevel());
  w.PlaceCar({40, 0.9f, 0});
  w.RunUntil([&] { return w.ExplosionStarted(); }, 4.0f);
  ASSERT_TRUE(w.ExplosionStarted());
  const CarExplosionManager* explosion = w.level()->carExplosionManager.get();
  EXPECT_EQ(explosion->isPress, !side);
  EXPECT_EQ(explosion->isPress_Side, side);
}

TEST_P(Press, LetsACarThroughWhileOpen) {
  LevelWorld w("Diziveru");
  Ready(w, PressLevel(R"(, "delay": 3)"));
  Throw(w, {30, 0.9f, 0}, {20, 0, 0});
  w.RunUntil([&] { return w.carRoot()->position().x > 50.0f || w.ExplosionStarted(); }, 3.0f);
  EXPECT_FALSE(w.ExplosionStarted());
  EXPECT_GT(w.carRoot()->position().x, 50.0f);
}

INSTANTIATE_TEST_SUITE_P(From, Press, ::testing::Values("above", "side"),
                         [](const auto& info) { return std::string(info.param); });

TEST(RoofContact, ARampUnderTheRoofLeavesTheCarAlone) {
  for (const char* tag : {"ramp", ""}) {
    LevelWorld w("Diziveru");
    Ready(w, LevelText(kRoad));
    // A slab above the road, the car thrown up against it roof first.
    GameObject* slab = Make("slab", {40, 6, 0});
    slab->SetLayer(GameLayers::kTrack);
    slab->AddComponent<BoxCollider>()->SetSize({10, 1, 8});
    if (*tag) slab->SetTag(tag);
    w.level()->player->GetComponent<PlayerExplosionRaycast>()->SetEnabled(true);
    w.PlaceCar({40, 4.0f, 0}, {0, 9, 0});
    w.body()->SetUseGravity(false);
    w.Seconds(0.4f);
    EXPECT_EQ(w.ExplosionStarted(), !*tag) << "under a slab tagged \"" << tag << "\"";
  }
}

std::string BarrelLevel(std::string_view barrel) {
  return LevelText(std::string(kRoad) + R"(, {"type": "barrel", "id": "barrels", "x": 40, )" +
                   std::string(barrel) + "}");
}

TEST(BoostBarrel, ThrowsTheCarTowardsItsTargetWithTheCapLifted) {
  LevelWorld w("Diziveru");
  Ready(w, BarrelLevel(R"("throwX": 20, "throwY": 12, "powerUp": 400)"));
  GameObject* boost = GameObject::Find("barrels boost");
  ASSERT_TRUE(boost);
  // The reload is the point here: the thrown car may come down on its roof, and its death's
  // slow motion would stretch the five seconds.
  w.level()->player->GetComponent<PlayerExplosionRaycast>()->SetEnabled(false);
  Throw(w, {30, 0.9f, 0}, {20, 0, 0});
  w.RunUntil([&] { return !boost->activeSelf(); }, 2.0f);
  ASSERT_FALSE(boost->activeSelf()) << "the barrels blew up and are gone";
  w.Frames(1);  // the throw lands in the next physics step
  EXPECT_GT(w.level()->nitroSystem->nitroTimer, 4.5f);
  EXPECT_EQ(w.level()->maxVelocity->maxVelocity, 100.0f) << "the nitro holds the lifted cap";
  ASSERT_TRUE(CameraShaker::Instance);
  EXPECT_FALSE(CameraShaker::Instance->shakes().empty()) << "a loud boost shakes the view";
  // Up and on, towards the point 20 m on and 12 up: a steep throw.
  const Vector3 v = w.body()->velocity();
  EXPECT_GT(v.y, 5.0f);
  EXPECT_GT(v.x, 5.0f);
  EXPECT_NEAR(v.y / v.x, 12.0f / 20.0f, 0.35f);
  EXPECT_TRUE(GameObject::Find("Barrel explosion"));
  w.Seconds(7.0f);
  EXPECT_EQ(w.level()->maxVelocity->maxVelocity, 40.0f) << "back to the usual cap after it";
}

TEST(BoostBarrel, ASilentBoostLetsACarSlowerThanFortyThroughAndStaysArmed) {
  for (const float speed : {39.9f, 42.0f}) {
    LevelWorld w("Diziveru");
    Ready(w, BarrelLevel(R"("fakeNitro": true)"));
    GameObject* boost = GameObject::Find("barrels boost");
    ASSERT_TRUE(boost);
    w.body()->SetUseGravity(false);
    Throw(w, {36.6f, 1.2f, 0}, {speed, 0, 0});  // a step short of the barrels
    w.Frames(3);
    const bool fired = speed >= 40.0f;
    EXPECT_EQ(boost->activeSelf(), !fired) << speed;
    EXPECT_EQ(w.level()->nitroSystem->nitroTimer > 0.0f, fired) << speed;
    EXPECT_TRUE(CameraShaker::Instance->shakes().empty()) << "silent: no shake at " << speed;
  }
}

TEST(BoostBarrel, ReloadedBarrelsStandAgainFiveSecondsLater) {
  LevelWorld w("Diziveru");
  Ready(w, BarrelLevel(R"("reload": true, "shakeLow": true)"));
  GameObject* boost = GameObject::Find("barrels boost");
  ASSERT_TRUE(boost);
  // The reload is the point here: the thrown car may come down on its roof, and its death's
  // slow motion would stretch the five seconds.
  w.level()->player->GetComponent<PlayerExplosionRaycast>()->SetEnabled(false);
  Throw(w, {30, 0.9f, 0}, {20, 0, 0});
  w.RunUntil([&] { return !boost->activeSelf(); }, 2.0f);
  ASSERT_FALSE(boost->activeSelf());
  ASSERT_FALSE(CameraShaker::Instance->shakes().empty());
  EXPECT_EQ(CameraShaker::Instance->shakes().front().magnitude, 2.0f) << "the low shake";
  w.Seconds(4.5f);
  EXPECT_FALSE(boost->activeSelf());
  w.Seconds(1.0f);
  EXPECT_TRUE(boost->activeSelf());
}

TEST(HazardBarrel, DestroysTheCarThatRunsIntoIt) {
  LevelWorld w("Diziveru");
  Ready(w, BarrelLevel(R"("kind": "hazard")"));
  Throw(w, {30, 0.9f, 0}, {10, 0, 0});
  w.RunUntil([&] { return w.ExplosionStarted(); }, 3.0f);
  EXPECT_TRUE(w.ExplosionStarted());
}

}  // namespace
}  // namespace fw::game::testing
