// The flip bonus on the stand-in car: its pitch node turned by hand through the quarters of
// a turn while the car reports itself airborne, then landed; what the caption says, what the
// reward coin pays and what the caption's animation plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/Sparcles.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"

namespace fw::game::testing {
namespace {

// A front flip passes the windows (0, 180), (180, 270), (270, 360); a back flip (180, 360),
// (90, 180), (0, 90). One step a frame.
const std::vector<float> kFrontTurn = {30, 90, 150, 200, 250, 300, 340, 10};
const std::vector<float> kBackTurn = {330, 270, 200, 150, 100, 60, 20, 350};

class FlipWorld {
 public:
  FlipWorld() {
    EXPECT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 300})")));
    w.Frames(1);
    pitch = GameObject::Create("Pitch");
    flips = w.level()->flipBonus.get();
    flips->parent = pitch->transform();
    flips->SetEnabled(true);
    car()->grounded = true;
    w.Frames(1);
    car()->grounded = false;
  }

  CarController* car() { return w.car(); }

  void Pitch(float angle) {
    pitch->transform()->SetRotation(Quaternion::Euler(0, 0, angle));
    w.Frames(1);
  }

  // `count` turns one way: tilt forward (front flips) or back.
  void Turn(int count, bool front) {
    car()->centreizontal = front ? 1.0f : -1.0f;
    for (int i = 0; i < count; ++i) {
      for (float a : front ? kFrontTurn : kBackTurn)
        Pitch(a);
    }
  }

  void Land() {
    Pitch(0);
    car()->grounded = true;
    w.Frames(1);
  }

  std::string caption() const { return std::string(w.level()->flipText->text()); }
  Coins* coin() const { return GameObject::FindObjectOfType<Coins>(); }
  int score() const { return w.level()->coinCanvasText->score; }
  bool Plays(const char* state) const { return w.level()->flipAnimator->IsInState(state); }

  LevelWorld w;
  GameObject* pitch = nullptr;
  FlipBonus* flips = nullptr;
};

struct Landing {
  int front, back;
  const char* caption;  // before the landing's own caption, if any
  const char* landed;   // after it
  int paid;
};

class FlipLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(FlipLanding, PaysItsFlipsWithTheirCaption) {
  const Landing c = GetParam();
  FlipWorld f;
  f.Turn(c.front, true);
  f.Turn(c.back, false);
  EXPECT_EQ(f.caption(), c.caption);
  EXPECT_TRUE(f.Plays("Normal"));
  EXPECT_EQ(f.flips->frontFlipCounter, std::min(c.front, 5));
  EXPECT_EQ(f.flips->backFlipCounter, std::min(c.back, 5));
  f.Land();
  EXPECT_EQ(f.caption(), c.landed);
  ASSERT_TRUE(f.coin()) << "the reward coin is spawned at the car";
  EXPECT_EQ(f.coin()->revard, c.paid);
  EXPECT_EQ(f.flips->frontFlipCounter + f.flips->backFlipCounter, 0) << "the jump is over";
  f.w.Frames(2);
  EXPECT_TRUE(f.Plays("Succes"));
  // The car takes its coin at once and it flies to the counter.
  f.w.Seconds(0.7f);
  EXPECT_FALSE(f.coin());
  EXPECT_EQ(f.score(), c.paid);
  EXPECT_EQ(f.flips->paidFlips, std::min(c.front, 5) + std::min(c.back, 5));
}

INSTANTIATE_TEST_SUITE_P(Jumps, FlipLanding,
                         ::testing::Values(Landing{3, 0, "FRONT FLIP X3", "FRONT FLIP X3", 15},
                                           Landing{0, 1, "BACKFLIP", "BACKFLIP", 5},
                                           Landing{2, 1, "BACKFLIP", "COMBO", 30},
                                           Landing{3, 3, "BACKFLIP X3", "BACKFLIP X3", 25},
                                           Landing{6, 0, "FRONT FLIP X5", "FRONT FLIP X5", 25}));

TEST(FlipBonus, TheBudgetRunsOutAndLaterLandingsPayNothing) {
  FlipWorld f;
  f.flips->maxCoins = 20;
  f.Turn(2, true);
  f.Turn(1, false);
  f.Land();
  ASSERT_TRUE(f.coin());
  EXPECT_EQ(f.coin()->revard, 20);
  EXPECT_EQ(f.flips->maxCoins, 0);
  f.w.Seconds(0.7f);
  EXPECT_EQ(f.score(), 20);

  f.car()->grounded = false;
  f.Turn(1, true);
  f.Land();
  ASSERT_TRUE(f.coin()) << "a coin still comes";
  EXPECT_EQ(f.coin()->revard, 0);
  f.w.Frames(2);
  EXPECT_TRUE(f.Plays("Succes"));
  f.w.Seconds(0.7f);
  EXPECT_EQ(f.score(), 20);
}

TEST(FlipBonus, NoTiltSinceSpawnCountsNothing) {
  FlipWorld f;
  for (int i = 0; i < 3; ++i) {
    for (float a : kFrontTurn)
      f.Pitch(a);
  }
  EXPECT_EQ(f.flips->direction, 0.0f);
  EXPECT_EQ(f.flips->frontFlipCounter, 0);
  f.Land();
  EXPECT_FALSE(f.coin());
}

TEST(FlipBonus, TheBodyTouchingMidJumpCancelsTheCountWhileItTouches) {
  FlipWorld f;
  f.Turn(1, true);
  ASSERT_EQ(f.flips->frontFlipCounter, 1);
  f.flips->isOnRoof = true;
  f.Turn(2, true);
  EXPECT_EQ(f.flips->frontFlipCounter, 0);
  f.flips->isOnRoof = false;
  f.Land();
  EXPECT_FALSE(f.coin());
}

// The real thing behind the flag above: a crate falling on the body mid-jump. The body's
// contact marks the landing failed, so the flips turned so far are lost with "Fail".
TEST(FlipBonus, ACrateStrikingTheBodyMidJumpLosesTheFlipsWithTheFailAnimation) {
  FlipWorld f;
  // High over the road and held there, so that only the crate can touch the body.
  f.w.body()->SetUseGravity(false);
  f.w.PlaceCar({0, 10.0f, 0});
  f.car()->gameObject()->AddComponent<Sparcles>();
  f.Turn(2, true);
  ASSERT_EQ(f.flips->frontFlipCounter, 2);
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition(f.w.body()->position() + Vector3{0, 2.0f, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  f.w.RunUntil([&] { return f.flips->isOnRoof; }, 2.0f);
  ASSERT_TRUE(f.flips->isOnRoof) << "the crate reached the body";
  EXPECT_EQ(f.flips->frontFlipCounter, 0);
  EXPECT_FALSE(f.flips->landingFail) << "the failed landing is handled at once";
  f.w.Frames(2);
  EXPECT_TRUE(f.Plays("Fail"));
}

TEST(FlipBonus, DeepWaterOrDeathMidAirLosesTheFlipsWithTheFailAnimation) {
  for (bool water : {true, false}) {
    SCOPED_TRACE(water ? "water" : "death");
    FlipWorld f;
    f.Turn(2, true);
    if (water) {
      f.w.level()->inWater = true;
    } else {
      f.car()->isDead = true;
    }
    f.w.Frames(2);
    EXPECT_EQ(f.flips->frontFlipCounter, 0);
    EXPECT_TRUE(f.Plays("Fail"));
    f.w.level()->inWater = false;
    f.Land();
    EXPECT_FALSE(f.coin());
    EXPECT_EQ(f.score(), 0);
  }
}

}  // namespace
}  // namespace fw::game::testing
