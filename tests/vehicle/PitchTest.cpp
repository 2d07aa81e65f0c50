// The pitch as the drive and the roof check read it: a driven flip in the air takes it round
// the quarters in order, front flips one way and back flips the other.

#include <gtest/gtest.h>

#include <vector>

#include "CarWorld.h"

namespace fw::game::testing {
namespace {

/// The quarter marks (0, 90, 180, 270) the pitch passes, in the order it passes them.
std::vector<int> MarksPassed(CarWorld& w, float stick, std::vector<float>& upsideDown) {
  std::vector<int> marks;
  float total = 0, previous = w.level->angleCarEulerY;
  // The limit of 380 is a full turn plus the 20 degree window, so the starting mark is met again
  // at the end. The 400 steps stop a car that does not turn.
  for (int i = 0; i < 400 && std::fabs(total) < 380; ++i) {
    w.Steps(1);
    const float a = w.level->angleCarEulerY;
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
    EXPECT_FLOAT_EQ(a, w.root()->GetComponentInChildren<FlipBonus>()->angle);
    // The shortest signed difference keeps the sum right across the wrap: from 359 to 1 adds 2,
    // not -358.
    total += Mathf::DeltaAngle(previous, a);
    previous = a;
    // Rounds to the nearest quarter and folds 360 back to 0: 350 / 90 rounds to 4, which repeats
    // to 0.
    const int mark = static_cast<int>(Mathf::Repeat(std::round(a / 90.0f), 4)) * 90;
    if (std::fabs(Mathf::DeltaAngle(a, mark)) < 20 && (marks.empty() || marks.back() != mark)) {
      marks.push_back(mark);
    }
    if (a > 120 && a < 240) upsideDown.push_back(w.root()->up().y);
  }
  EXPECT_EQ(stick > 0 ? total > 0 : total < 0, true) << total;
  return marks;
}

TEST(Pitch, FrontFlipGoesZeroNinetyOneEightyTwoSeventy) {
  CarWorld w("Diziveru", false);
  w.Steps(2);
  w.Stick(1);
  std::vector<float> roof;
  EXPECT_EQ(MarksPassed(w, 1, roof), (std::vector<int>{0, 90, 180, 270, 0}));
  ASSERT_FALSE(roof.empty());
  // At the edges of the sampled range, 120 and 240 degrees, the up axis has y = -0.5; -0.49 leaves
  // a little slack.
  for (float up : roof)
    EXPECT_LT(up, -0.49f);
}

TEST(Pitch, BackFlipGoesTheOtherWay) {
  CarWorld w("Diziveru", false);
  w.Steps(2);
  w.Stick(-1);
  std::vector<float> roof;
  EXPECT_EQ(MarksPassed(w, -1, roof), (std::vector<int>{0, 270, 180, 90, 0}));
  ASSERT_FALSE(roof.empty());
  for (float up : roof)
    EXPECT_LT(up, -0.49f);
}

TEST(Pitch, NoseDownIsNinety) {
  CarWorld w("Diziveru", false);
  Transform* holder = w.root()->parent();
  for (const float theta : {0.0f, 45.0f, 90.0f, 135.0f, 200.0f, 270.0f, 315.0f}) {
    SCOPED_TRACE(theta);
    // The turn is applied on the left, about the holder's right axis in world space, so theta is
    // measured from the holder's heading.
    w.root()->SetRotation(Quaternion::AngleAxis(theta, holder->right()) * holder->rotation());
    w.Steps(1);
    EXPECT_NEAR(Mathf::DeltaAngle(w.level->angleCarEulerY, theta), 0.0f, 0.5f);
  }
  w.root()->SetRotation(Quaternion::AngleAxis(90, holder->right()) * holder->rotation());
  EXPECT_NEAR(w.root()->forward().y, -1.0f, 1e-3f);
}

// Each pass sets just one of the two flags, so either must be enough to stop the updates. The 42
// would change if the pitch were still being written.
TEST(Pitch, StopsWhenTheLevelIsFinishedOrTheCarDead) {
  for (const bool finished : {true, false}) {
    CarWorld w("Diziveru", false);
    w.Steps(2);
    w.level->finished = finished;
    w.car()->isDead = !finished;
    w.level->angleCarEulerY = 42;
    w.Stick(1);
    w.Seconds(0.5f);
    EXPECT_FLOAT_EQ(w.level->angleCarEulerY, 42);
  }
}

}  // namespace
}  // namespace fw::game::testing
