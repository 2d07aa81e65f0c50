// Camera shake: smooth noise (the view never jumps), fades that take the times asked for,
// shakes that add up, game time as the only clock, and the same shake on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/CameraShake.h"

namespace fw {
namespace {

// One frame at sixty per second. Tests without a running world step by it directly, and the
// slow-motion test counts on a world.Run frame lasting just as long.
constexpr float kStep = 1.0f / 60.0f;

TEST(ShakeNoise, StaysWithinOneAndChangesNoFasterThanItsSlope) {
  const ShakeNoise noise(1234);
  float lowest = 0, highest = 0, steepest = 0;
  constexpr double kDt = 1e-3;
  float previous = noise.Sample(-50.0);
  // The range starts below zero, so negative times are checked for range and continuity as well,
  // including the crossing at 0.
  for (double t = -50.0 + kDt; t < 50.0; t += kDt) {
    const float v = noise.Sample(t);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    // The difference over a step is the average slope within it, which cannot exceed the true peak
    // slope beyond rounding. That is why it can be held against kMaxSlope without an allowance.
    steepest = std::max(steepest, std::abs(v - previous) / static_cast<float>(kDt));
    previous = v;
  }
  EXPECT_GE(lowest, -1.0f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_LE(steepest, ShakeNoise::kMaxSlope);
  // It really wanders: not stuck near zero.
  EXPECT_GT(highest - lowest, 0.8f);
  EXPECT_EQ(noise.Sample(3.0), 0.0f) << "gradient noise passes through zero at whole numbers";
}

TEST(ShakeNoise, SeedsGiveDifferentNoise) {
  const ShakeNoise a(1), b(2);
  int differ = 0;
  // Samples are taken halfway between whole numbers, because at whole numbers the noise is zero
  // and two seeds would compare equal there. Up to four chance matches in a hundred are tolerated.
  for (int i = 0; i < 100; ++i)
    differ += a.Sample(i + 0.5) != b.Sample(i + 0.5);
  EXPECT_GT(differ, 95);
}

// The fade of one shake at the times asked for.
struct FadeCase {
  const char* name;
  float fadeIn, fadeOut;
};

class ShakeFades : public ::testing::TestWithParam<FadeCase> {};

TEST_P(ShakeFades, RisesOverTheFadeInAndIsGoneAfterTheFadeOut) {
  const FadeCase c = GetParam();
  CameraShakeInstance shake = CameraShakeInstance::Once(8, 4, c.fadeIn, c.fadeOut, 7);
  // Starting from the fade before any step lets a shake with no fade-in count as risen at time 0.
  // The strict comparison below then keeps the first moment the top was reached, not a later one.
  float t = 0, top = shake.fade();
  float topAt = 0;
  // The longest case lasts 2 s, so the 10 s cap only stops a shake that never finishes, and the
  // check of t then fails instead of the test hanging.
  while (!shake.finished() && t < 10.0f) {
    shake.Step(kStep);
    t += kStep;
    if (shake.fade() > top) {
      top = shake.fade();
      topAt = t;
    }
  }
  EXPECT_FLOAT_EQ(top, 1.0f) << "full strength at the top";
  // Within a frame or two of the times asked (whole frames, and a float clock).
  EXPECT_NEAR(topAt, c.fadeIn, 2 * kStep);
  EXPECT_NEAR(t, c.fadeIn + c.fadeOut, 2 * kStep);
  EXPECT_EQ(shake.position(), Vector3::zero()) << "nothing left once it has ended";
  EXPECT_EQ(shake.rotation(), Vector3::zero());
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. The last case has no fade-in, so it has to be at full strength from the start.
INSTANTIATE_TEST_SUITE_P(Shakes, ShakeFades,
                         ::testing::Values(FadeCase{"blast", 1.0f, 0.3f},
                                           FadeCase{"boost", 1.0f, 1.0f},
                                           FadeCase{"volcano", 0.1f, 0.3f},
                                           FadeCase{"jolt", 0.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraShakeInstance, MovesSmoothlyFrameToFrame) {
  // The largest push a step can add: the noise's slope over the step at full strength, plus
  // the fade's own change over the step times the largest noise.
  constexpr float kMagnitude = 10, kRoughness = 10, kFadeIn = 0.2f;
  CameraShakeInstance shake = CameraShakeInstance::Once(kMagnitude, kRoughness, kFadeIn, 0.2f, 3);
  // Roughness speeds up the noise's time: 10 × 1/60 moves it about 0.167 along per step, times the
  // steepest slope. The fade adds (1/60) / 0.2, about 0.083. Both scale with the magnitude, and
  // the last factor allows 0.1% for rounding.
  const float bound =
      kMagnitude * (ShakeNoise::kMaxSlope * kRoughness * kStep + kStep / kFadeIn) * 1.001f;
  Vector3 previous;
  float largest = 0, biggestTurn = 0;
  // 24 steps are 0.4 s, which covers the 0.2 s rise and the 0.2 s fall, so the bound is checked
  // over the whole life of the shake.
  for (int i = 0; i < 24; ++i) {
    shake.Step(kStep);
    const Vector3 r = shake.rotation();
    for (int axis = 0; axis < 3; ++axis) {
      largest = std::max(largest, std::abs(r[axis] - previous[axis]));
      biggestTurn = std::max(biggestTurn, std::abs(r[axis]));
    }
    previous = r;
  }
  EXPECT_LE(largest, bound);
  EXPECT_GT(biggestTurn, 1.0f) << "it does shake";
  // The push is the turn scaled by the position influence (0.15 m per unit).
  EXPECT_NEAR(shake.position().x, shake.rotation().x * 0.15f, 1e-5f);
}

TEST(CameraShakeInstance, RougherShakesWanderFaster) {
  // Counts sign changes of one axis over 10 s at full strength. Roughness 10 passes through ten
  // times as much noise as roughness 1, so asking for three times the crossings leaves room for
  // chance.
  auto crossings = [](float roughness) {
    CameraShakeInstance shake = CameraShakeInstance::Sustained(1, roughness, 0, 11);
    int count = 0;
    float previous = 0;
    for (int i = 0; i < 600; ++i) {
      shake.Step(kStep);
      const float v = shake.rotation().x;
      // Zero is grouped with the negative values, so touching zero from below is not counted.
      if ((v > 0) != (previous > 0)) ++count;
      previous = v;
    }
    return count;
  };
  EXPECT_GT(crossings(10), 3 * crossings(1));
}

TEST(CameraShakeInstance, AStartedShakeHoldsUntilItIsFadedOut) {
  CameraShakeInstance shake = CameraShakeInstance::Sustained(2, 10, 0.5f, 5);
  for (int i = 0; i < 600; ++i)
    shake.Step(kStep);
  EXPECT_EQ(shake.state(), CameraShakeInstance::State::Sustained);
  EXPECT_FLOAT_EQ(shake.fade(), 1.0f);
  shake.StartFadeOut(1.0f);
  // After 59 of the 60 steps about 1/60 of the strength is left, roughly 0.017, which is under the
  // 0.05 limit but not yet finished.
  for (int i = 0; i < 59; ++i)
    shake.Step(kStep);
  EXPECT_FALSE(shake.finished());
  EXPECT_LT(shake.fade(), 0.05f);
  // The 60th step should end the fade; one more absorbs float rounding that could leave a sliver.
  shake.Step(kStep);
  shake.Step(kStep);
  EXPECT_TRUE(shake.finished());
}

TEST(CameraShakeInstance, AFadeOutMidwayTakesTheTimeAskedFromWhereItStands) {
  CameraShakeInstance shake = CameraShakeInstance::Sustained(2, 10, 1.0f, 5);
  for (int i = 0; i < 30; ++i)
    shake.Step(kStep);  // half risen
  ASSERT_NEAR(shake.fade(), 0.5f, 0.01f);
  // Falling from 0.5 must still take the full 0.5 s, 30 steps. A fade running at the pace of a
  // fall from full strength would be gone in 15 steps and fail the check below.
  shake.StartFadeOut(0.5f);
  int steps = 0;
  while (!shake.finished() && steps < 1000) {
    shake.Step(kStep);
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 0.5f, kStep * 1.01f);
}

// The world is declared first, so it is built before the camera and outlives the fixture's use of
// these plain pointers.
class ShakerTest : public ::testing::Test {
 protected:
  TestWorld world;
  GameObject* camera = GameObject::Create("Main Camera");
  CameraShaker* shaker = camera->AddComponent<CameraShaker>();
};

TEST_F(ShakerTest, ShakesAtOnceAddUp) {
  // The same two shakes, alone on one shaker each and together on a third.
  CameraShaker* first = GameObject::Create("A")->AddComponent<CameraShaker>();
  CameraShaker* second = GameObject::Create("B")->AddComponent<CameraShaker>();
  // A shake's noise depends on its shaker's seed and on its place in the order of calls, so the
  // seeds must match before any shake is started.
  second->seed = first->seed = shaker->seed;
  first->ShakeOnce(8, 4, 1, 0.3f);
  shaker->ShakeOnce(8, 4, 1, 0.3f);
  // The second shaker's first shake must match the shared one's second: burn one seed.
  second->ShakeOnce(0, 0, 0, 0);
  second->ShakeOnce(3, 9, 0.2f, 1);
  shaker->ShakeOnce(3, 9, 0.2f, 1);
  EXPECT_EQ(shaker->shakes().size(), 2u);
  // By the end, at about 0.67 s, the first shake is still rising and the second is past its 0.2 s
  // top and fading, so the sum is checked across different phases.
  for (int i = 0; i < 40; ++i) {
    first->Advance(kStep);
    second->Advance(kStep);
    shaker->Advance(kStep);
    const Vector3 sum = first->rotation() + second->rotation();
    EXPECT_NEAR(shaker->rotation().x, sum.x, 1e-4f);
    EXPECT_NEAR(shaker->rotation().z, sum.z, 1e-4f);
    EXPECT_NEAR(shaker->position().y, first->position().y + second->position().y, 1e-4f);
  }
}

TEST_F(ShakerTest, MovesItsNodeAndPutsItBackAtRestWhenDone) {
  shaker->restPosition = {0, 0.5f, 0};
  shaker->ShakeOnce(8, 4, 0.3f, 0.3f);
  // 15 frames are 0.25 s, still within the 0.3 s rise. The later 40 bring the total to about 0.92
  // s, well past the 0.6 s life.
  world.Run(15);
  EXPECT_NE(camera->transform()->localPosition(), Vector3(0, 0.5f, 0)) << "shaking";
  // The shake is an offset from the rest position, so the node's distance from rest must equal the
  // offset's length.
  EXPECT_NEAR((camera->transform()->localPosition() - shaker->restPosition).magnitude(),
              shaker->position().magnitude(), 1e-4f);
  world.Run(40);
  EXPECT_TRUE(shaker->shakes().empty()) << "an ended shake is let go";
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(camera->transform()->localRotation(), Quaternion::identity());
  // With nothing to shake the node is left to others.
  camera->transform()->SetLocalPosition({1, 2, 3});
  world.Run(2);
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(ShakerTest, RunsOnGameTimeSoAPauseHoldsIt) {
  shaker->ShakeOnce(8, 4, 1, 0.3f);
  // A sixth of a second into a 1 s rise, both the turn and the fade would still be changing if
  // time went on, so their standing still shows the pause.
  world.Run(10);
  const Vector3 held = shaker->rotation();
  const float fade = shaker->shakes().front().fade();
  Time::SetTimeScale(0);
  world.Run(120);
  EXPECT_EQ(shaker->rotation(), held);
  EXPECT_EQ(shaker->shakes().front().fade(), fade);
  Time::SetTimeScale(0.05f);  // a deep slow motion: a twentieth of the pace
  world.Run(20);
  // With a 1 s fade-in the fade grows by 1 per game second: 20 frames at a twentieth of the pace
  // add about 0.0167.
  EXPECT_NEAR(shaker->shakes().front().fade(), fade + 20 * kStep * 0.05f, 1e-3f);
}

TEST_F(ShakerTest, TheSameShakesRepeatExactly) {
  auto record = [](CameraShaker& s) {
    s.ShakeOnce(8, 4, 1, 0.3f);
    s.ShakeOnce(10, 10, 1, 1);
    std::vector<Vector3> path;
    for (int i = 0; i < 60; ++i) {
      s.Advance(kStep);
      path.push_back(s.rotation());
    }
    return path;
  };
  CameraShaker* again = GameObject::Create("Again")->AddComponent<CameraShaker>();
  // Neither shaker has had its seed set, so both start from the same default. Exact equality is
  // asked because the same steps must give the same floats.
  EXPECT_EQ(record(*shaker), record(*again));
  CameraShaker* other = GameObject::Create("Other")->AddComponent<CameraShaker>();
  other->seed = 99;
  EXPECT_NE(record(*other), record(*shaker)) << "another seed, other noise";
}

TEST_F(ShakerTest, FadeOutAllEndsEveryShake) {
  shaker->StartShake(2, 10, 0.1f);
  shaker->StartShake(4, 4, 0.1f);
  // Half a second is well past the 0.1 s rise, so both shakes are holding at full strength when
  // told to fade.
  world.Run(30);
  shaker->FadeOutAll(0.25f);
  // 0.25 s is 15 frames; the sixteenth is spare for rounding.
  world.Run(16);
  EXPECT_TRUE(shaker->shakes().empty());
}

TEST_F(ShakerTest, TheInstanceIsTheLiveShaker) {
  EXPECT_EQ(CameraShaker::Instance.get(), shaker);
  Destroy(camera);
  // A frame is run so that the destruction has taken effect before the handle is tested; the
  // handle must then read as empty, not keep pointing at the old shaker.
  world.Run(1);
  EXPECT_FALSE(CameraShaker::Instance);
}

}  // namespace
}  // namespace fw
