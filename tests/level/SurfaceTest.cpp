// Loose ground laid by the track pieces' `surface` option: a sand or debris stretch is its own
// collider with its tag, so the real car driving over a level read from a file smokes sand on
// the sand, debris on the debris and tyre smoke on the asphalt either side, and a stretch of
// loose ground in the middle of a deck leaves the deck one drivable surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/CarController.h"
#include "vehicle/SkidMarks.h"

namespace fw::game::testing {
namespace {

// Asphalt to x 60, sand to 120 (with a sand hump), debris to 180 (over a debris kicker's
// lip-less roll and a ramp), asphalt on: one deck throughout.
constexpr std::string_view kSurfaces =
    R"({"type": "road", "id": "paved", "x": -10, "length": 70},
    {"type": "road", "id": "dune", "length": 40, "surface": "sand"},
    {"type": "bumps", "id": "dune humps", "length": 20, "count": 1, "height": 0.4, "surface": "sand"},
    {"type": "road", "id": "quarry", "length": 30, "surface": "debris"},
    {"type": "ramp", "id": "quarry ramp", "length": 30, "height": 1, "profile": "smooth",
     "surface": "debris"},
    {"type": "road", "id": "paved again", "length": 200})";

SkidMarks* RearLeft(const LevelWorld& w) {
  for (SkidMarks* wheel : w.carRoot()->GetComponentsInChildren<SkidMarks>())
    if (wheel->RL) return wheel;
  return nullptr;
}

TEST(Surface, LooseGroundIsItsOwnTaggedColliderAndTheDeckStaysOne) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kSurfaces)));
  const GameObject* sand = GameObject::Find("Sand Collider");
  const GameObject* debris = GameObject::Find("Derbies Collider");
  ASSERT_NE(sand, nullptr);
  ASSERT_NE(debris, nullptr);
  EXPECT_EQ(sand->tag(), "Sand");
  EXPECT_EQ(debris->tag(), "Derbies");
  EXPECT_NE(GameObject::Find("Deck 1"), nullptr);
  EXPECT_EQ(GameObject::Find("Deck 2"), nullptr) << "the surface change starts no new deck";
}

TEST(Surface, ALevelWithoutLooseGroundHasNoTaggedColliders) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "r", "x": -10, "length": 300})")));
  EXPECT_EQ(GameObject::Find("Sand Collider"), nullptr);
  EXPECT_EQ(GameObject::Find("Derbies Collider"), nullptr);
}

TEST(Surface, ABadSurfaceIsRefusedByName) {
  LevelPlanResult plan = PlanLevelText(
      LevelText(R"({"type": "road", "id": "r", "length": 50, "surface": "mud"})"), "fixture.json");
  ASSERT_FALSE(plan);
  EXPECT_NE(plan.error.find("\"surface\""), std::string::npos) << plan.error;
  EXPECT_NE(plan.error.find("mud"), std::string::npos) << plan.error;
}

// The car set down on each stretch at a braking speed, driven on a moment and braked: the
// wheel's smoke is the stretch's, and it is the only one that plays.
TEST(Surface, TheCarSmokesTheGroundItBrakesOn) {
  LevelWorld w("Diziveru");
  ASSERT_TRUE(w.Load(LevelText(kSurfaces)));
  w.level()->TEST_RUN = true;
  SkidMarks* wheel = RearLeft(w);
  ASSERT_NE(wheel, nullptr);
  auto& keys = InputSystem::Main().keyboardDevice();

  struct Stretch {
    float at;
    const char* tag;
    int smoke;
  };
  const Stretch stretches[] = {{20, "Untagged", SkidMarks::kDust},
                               {70, "Sand", SkidMarks::kSand},
                               {130, "Derbies", SkidMarks::kDebris},
                               {200, "Untagged", SkidMarks::kDust}};
  for (const Stretch& s : stretches) {
    SCOPED_TRACE(s.tag);
    w.PlaceCar({s.at, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
    keys.SetKey(Key::W, true);
    w.Seconds(0.5f);
    keys.SetKey(Key::W, false);
    keys.SetKey(Key::S, true);
    bool smoked = false;
    for (int frame = 0; frame < 20; ++frame) {
      // The flag the engine raises while the brake works against the motion: it is the
      // surface that is under test here, not the engine's rule.
      w.level()->brake = true;
      w.Frames(1);
      smoked = smoked || wheel->particle[static_cast<size_t>(s.smoke)]->isPlaying();
      for (int other : {SkidMarks::kDust, SkidMarks::kSand, SkidMarks::kDebris}) {
        if (other != s.smoke) {
          EXPECT_FALSE(wheel->particle[static_cast<size_t>(other)]->isPlaying()) << other;
        }
      }
    }
    keys.SetKey(Key::S, false);
    EXPECT_EQ(wheel->groundTag, s.tag);
    EXPECT_EQ(wheel->smoke.get(), wheel->particle[static_cast<size_t>(s.smoke)].get());
    EXPECT_TRUE(smoked) << "the brake smokes";
  }
}

// Driven flat out from the start over every join between asphalt, sand and debris, the car
// stays on its wheels and keeps its speed: the loose ground is no step or seam.
TEST(Surface, TheJoinsBetweenSurfacesAreSmooth) {
  LevelWorld w("Diziveru");
  ASSERT_TRUE(w.Load(LevelText(kSurfaces)));
  w.level()->TEST_RUN = true;
  auto& keys = InputSystem::Main().keyboardDevice();
  keys.SetKey(Key::W, true);
  float lowest = 1e9f, slowest = 1e9f;
  w.RunUntil(
      [&] {
        const float x = w.carRoot()->position().x;
        if (x > 50.0f) {
          lowest = std::min(lowest, w.carRoot()->up().y);
          slowest = std::min(slowest, w.body()->velocity().x);
        }
        return x > 190.0f || w.GameOverShown();
      },
      30.0f);
  keys.SetKey(Key::W, false);
  EXPECT_GT(w.carRoot()->position().x, 190.0f);
  EXPECT_GT(lowest, 0.85f) << "never thrown on its side or nose";
  EXPECT_GT(slowest, 10.0f) << "never stopped at a join";
}

}  // namespace
}  // namespace fw::game::testing
