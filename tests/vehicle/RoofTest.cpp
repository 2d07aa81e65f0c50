// The roof check: a car that lies upside down with ground just above its roof for half a
// second of game time is lost. Most cases float the car in empty space under a ceiling that
// stands in for the ground, with the pitch the test's to choose, so each rule is seen alone;
// one car really falls onto its roof on the road.

#include <gtest/gtest.h>

#include "CarWorld.h"
#include "vehicle/GravityCustom.h"

namespace fw::game::testing {
namespace {

/// A car hanging still in empty space with the level's destruction component, the roof ray
/// having looked and found nothing.
class RoofRig {
 public:
  explicit RoofRig(bool look = true) : w("Diziveru", false) {
    for (auto* gravity : w.root()->GetComponentsInChildren<GravityCustom>())
      gravity->gravity = 0;
    destruction = w.AddDestruction();
    // The pitch is the test's to choose.
    w.root()->GetComponentInChildren<FlipBonus>()->SetEnabled(false);
    if (look) w.Steps(1);
  }

  /// A ceiling whose underside is `clearance` above the car's origin, along the car's up.
  void Ceiling(float clearance) {
    ceiling = Slab("Ceiling", -20, 20, w.root()->position().y + clearance + 1.0f);
  }
  void SetPitch(float pitch) { w.level->angleCarEulerY = pitch; }
  bool Lost() const { return destruction->enabled(); }
  float timer() const { return w.car()->timer; }

  CarWorld w;
  CarExplosionManager* destruction = nullptr;
  GameObject* ceiling = nullptr;
};

struct RoofCase {
  const char* name;
  float pitch;
  float clearance;  ///< from the car's origin to the ground above it
  bool lost;
};

class RoofCountdown : public ::testing::TestWithParam<RoofCase> {};

TEST_P(RoofCountdown, HalfASecondUpsideDownWithGroundAboveTheRoof) {
  const RoofCase& c = GetParam();
  RoofRig rig;
  EXPECT_FLOAT_EQ(rig.timer(), 0.5f);
  rig.Ceiling(c.clearance);
  rig.SetPitch(c.pitch);
  rig.w.Seconds(0.45f);
  EXPECT_FALSE(rig.Lost());
  EXPECT_EQ(rig.w.car()->hitRoof, c.clearance < rig.w.car()->exploReyLenth);
  rig.w.Seconds(0.1f);
  EXPECT_EQ(rig.Lost(), c.lost);
  if (!c.lost) {
    // Neither counted nor started again.
    EXPECT_FLOAT_EQ(rig.timer(), 0.5f);
    rig.w.Seconds(2.0f);
    EXPECT_FALSE(rig.Lost());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoofCountdown,
    ::testing::Values(RoofCase{"OnTheRoof", 180, 1.2f, true},
                      RoofCase{"JustPastOneTwenty", 120.5f, 1.2f, true},
                      RoofCase{"JustShortOfTwoForty", 239.5f, 1.2f, true},
                      RoofCase{"ExactlyOneTwenty", 120, 1.2f, false},
                      RoofCase{"ExactlyTwoForty", 240, 1.2f, false},
                      RoofCase{"NoseDown", 90, 1.2f, false}, RoofCase{"Upright", 0, 1.2f, false},
                      // Upside down on a slope that falls away: the ground is past the ray.
                      RoofCase{"GroundBeyondTheRay", 180, 1.9f, false}),
    [](const ::testing::TestParamInfo<RoofCase>& info) { return info.param.name; });

TEST(RoofCountdownHistory, AFrameOnItsSideHoldsTheCountAndAMissStartsItAgain) {
  RoofRig rig;
  rig.Ceiling(1.2f);
  rig.SetPitch(180);
  rig.w.Seconds(0.3f);
  EXPECT_NEAR(rig.timer(), 0.2f, 1e-3f);
  // Standing on its nose, still with ground above: the count waits.
  rig.SetPitch(120);
  rig.w.Seconds(1.0f);
  EXPECT_NEAR(rig.timer(), 0.2f, 1e-3f);
  rig.SetPitch(180);
  rig.w.Seconds(0.15f);
  EXPECT_FALSE(rig.Lost());
  // One frame without ground above the roof: the whole half second again.
  rig.ceiling->SetActive(false);
  rig.w.Steps(1);
  EXPECT_FLOAT_EQ(rig.timer(), 0.5f);
  EXPECT_FALSE(rig.w.car()->hitRoof);
  rig.ceiling->SetActive(true);
  rig.w.Seconds(0.45f);
  EXPECT_FALSE(rig.Lost());
  rig.w.Seconds(0.1f);
  EXPECT_TRUE(rig.Lost());
}

TEST(RoofCountdownHistory, FrozenTimeCountsNothing) {
  RoofRig rig;
  rig.Ceiling(1.2f);
  rig.SetPitch(180);
  rig.w.Seconds(0.3f);
  const float left = rig.timer();
  Time::SetTimeScale(0);  // paused
  rig.w.Steps(300);
  EXPECT_FLOAT_EQ(rig.timer(), left);
  EXPECT_FALSE(rig.Lost());
  Time::SetTimeScale(1);
  rig.w.Seconds(0.25f);
  EXPECT_TRUE(rig.Lost());
}

TEST(RoofCountdownHistory, TheFirstLookAfterSpawnAllowsUpToASecond) {
  // The ray finds ground from the very first frame: the countdown starts from its first
  // value, one second, not from the half second a miss sets.
  RoofRig rig(false);
  rig.Ceiling(1.2f);
  rig.SetPitch(180);
  rig.w.Seconds(0.9f);
  EXPECT_FALSE(rig.Lost());
  rig.w.Seconds(0.15f);
  EXPECT_TRUE(rig.Lost());
}

TEST(RoofCountdownHistory, NothingWhileAResultsPanelShows) {
  RoofRig rig;
  GameObject* panel = GameObject::Create("WinPanel");
  rig.w.level->winUI = panel;
  rig.Ceiling(1.2f);
  rig.SetPitch(180);
  rig.w.Seconds(1.0f);
  EXPECT_FALSE(rig.Lost());
  EXPECT_FLOAT_EQ(rig.timer(), 0.5f);
}

TEST(RoofLanding, ACarDroppedOnItsRoofIsLostHalfASecondAfterItComesToRest) {
  CarWorld w;
  CarExplosionManager* destruction = w.AddDestruction();
  // On its wheels, driving: the roof ray sees nothing above.
  w.Triggers(0, 1);
  for (int i = 0; i < 100; ++i) {
    w.Steps(1);
    ASSERT_FALSE(w.car()->hitRoof);
  }
  EXPECT_FALSE(destruction->enabled());
  w.Triggers(0, 0);

  // Turned over about its right axis and dropped from a little above the road.
  Transform* root = w.root();
  const Vector3 at = root->position() + Vector3(0, 1.5f, 0);
  root->SetRotation(Quaternion::AngleAxis(180, root->right()) * root->rotation());
  root->SetPosition(at);
  for (auto* body : root->GetComponentsInChildren<Rigidbody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  // From the first frame the ray finds the road above the roof until the car is lost.
  int firstHit = -1, lostAt = -1;
  for (int i = 0; i < 300 && lostAt < 0; ++i) {
    w.Steps(1);
    const float pitch = w.level->angleCarEulerY;
    if (firstHit < 0 && w.car()->hitRoof && pitch > 120 && pitch < 240) firstHit = i;
    if (destruction->enabled()) lostAt = i;
  }
  ASSERT_GE(firstHit, 0) << "the roof ray found the road";
  ASSERT_GE(lostAt, 0) << "the car was lost";
  EXPECT_NEAR((lostAt - firstHit) * kStep, 0.5f, 0.02f);
  EXPECT_LT(root->up().y, -0.9f) << "on its roof";
}

}  // namespace
}  // namespace fw::game::testing
