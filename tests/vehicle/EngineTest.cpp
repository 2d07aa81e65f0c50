// The engine's boost on the test road: how it winds with the throttle and the rear wheels,
// the power it hands the drive below 20 m/s, the brake flag a reversal raises, and the idle
// note's gear change. The car is the starter car; frames are one physics step long.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CarWorld.h"
#include "vehicle/EngineSoundMaster.h"
#include "vehicle/WheelVisual.h"

namespace fw::game::testing {
namespace {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine = GameObject::Create("Engine")->AddComponent<EngineSoundMaster>();
    // The tyres' burnout rule also writes the brake and burnout flags; the engine is tested
    // alone, with the burnout the case gives.
    for (WheelVisual* tyres : w.root()->GetComponentsInChildren<WheelVisual>(true))
      tyres->SetEnabled(false);
  }
  ~EngineTest() override { Release(); }

  void Hold(Key key) {
    Release();
    keys().SetKey(key, true);
  }
  void Release() {
    keys().SetKey(Key::W, false);
    keys().SetKey(Key::S, false);
  }
  static Keyboard& keys() { return InputSystem::Main().keyboardDevice(); }
  float speed() const { return w.level->magnitude; }
  /// Steps until `done`, at most `seconds`; whether it came.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (done()) return true;
      w.Steps(1);
    }
    return done();
  }

  CarWorld w;
  EngineSoundMaster* engine = nullptr;
};

TEST_F(EngineTest, ThrottleWindsTheBoostToThreeEitherWayAndThePowerFollowsIt) {
  for (const Key key : {Key::W, Key::S}) {
    const float sign = key == Key::W ? 1.0f : -1.0f;
    Hold(key);
    float last = engine->boostTimer;
    for (int i = 0; i < 250; ++i) {
      const float before = engine->boostTimer;
      w.Steps(1);
      // The power of a frame is the curve at the boost the frame started with.
      EXPECT_FLOAT_EQ(w.level->enginePower, engine->engineBoost.Evaluate(std::fabs(before)));
      if (speed() < EngineSoundMaster::kBoostSpeed) {
        EXPECT_GE(engine->boostTimer * sign, last * sign) << "it only winds one way, frame " << i;
      }
      last = engine->boostTimer;
      EXPECT_LE(std::fabs(engine->boostTimer), EngineSoundMaster::kMaxBoost);
    }
    EXPECT_GT(engine->boostTimer * sign, 2.5f)
        << "two and a half seconds of throttle nearly fill it";
    EXPECT_GT(w.level->enginePower, 1.4f);
    // Let go: it runs down towards 0 and the power with it.
    Release();
    w.Seconds(3.0f);
    EXPECT_LT(std::fabs(engine->boostTimer), 0.5f);
    EXPECT_LT(w.level->enginePower, 1.1f);
    // Stand still before the other way.
    w.body()->SetVelocity({});
    w.Seconds(2.0f);
  }
}

TEST_F(EngineTest, TheBoostedDriveReachesFifteenSoonerThanTheBareDrive) {
  auto timeToFifteen = [&](bool boosted) {
    engine->SetEnabled(boosted);
    w.level->enginePower = 0.0f;
    Hold(Key::W);
    float t = 0.0f;
    while (speed() < 15.0f && t < 10.0f) {
      w.Steps(1);
      t += kStep;
    }
    Release();
    return t;
  };
  const float bare = timeToFifteen(false);
  w.body()->SetVelocity({});
  w.root()->SetPosition({0, w.spawnY, 0});
  w.Seconds(2.0f);
  engine->boostTimer = 0.0f;
  const float boosted = timeToFifteen(true);
  EXPECT_LT(boosted, bare * 0.9f) << "bare " << bare << " s, boosted " << boosted << " s";
}

TEST(EngineInTheAir, TheBoostRunsDownWhateverTheThrottle) {
  // Off the ground the rear wheels have nothing to wind against.
  CarWorld air("Diziveru", false);
  auto* e = GameObject::Create("Engine")->AddComponent<EngineSoundMaster>();
  e->boostTimer = 3.0f;
  Keyboard& keys = InputSystem::Main().keyboardDevice();
  keys.SetKey(Key::W, true);
  air.Steps(1);
  float last = e->boostTimer;
  for (int i = 0; i < 100; ++i) {
    air.Steps(1);
    EXPECT_LT(e->boostTimer, last);
    last = e->boostTimer;
  }
  EXPECT_LT(e->boostTimer, 1.2f);
  EXPECT_LT(air.level->enginePower, e->engineBoost.Evaluate(3.0f));
  keys.SetKey(Key::W, false);
}

struct Reversal {
  const char* name;
  Key first;  // held until the car runs at `at` m/s
  float at;
  Key then;      // then held for a second
  bool burnOut;  // a burnout is on meanwhile
  bool raisesBrake;
};

class BrakeFlag : public EngineTest, public ::testing::WithParamInterface<Reversal> {};

TEST_P(BrakeFlag, RisesOnlyAgainstTheBoostAboveTenMetresASecond) {
  const Reversal c = GetParam();
  Hold(c.first);
  ASSERT_TRUE(StepUntil([&] { return speed() >= c.at; }, 10.0f));
  Hold(c.then);
  float raisedFor = 0.0f, longest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    w.level->burnOut = c.burnOut;
    w.Steps(1);
    raisedFor = w.level->brake ? raisedFor + kStep : 0.0f;
    longest = std::max(longest, raisedFor);
  }
  if (c.raisesBrake) {
    EXPECT_GE(longest, EngineSoundMaster::kBrakeTime - kStep) << "each raise lasts half a second";
  } else {
    EXPECT_EQ(longest, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reversals, BrakeFlag,
    ::testing::Values(Reversal{"ForwardThenBack", Key::W, 12.0f, Key::S, false, true},
                      Reversal{"BackThenForward", Key::S, 12.0f, Key::W, false, true},
                      Reversal{"ReversedTooSlow", Key::W, 4.0f, Key::S, false, false},
                      Reversal{"KeptOnTheThrottle", Key::W, 12.0f, Key::W, false, false},
                      Reversal{"DuringABurnout", Key::W, 12.0f, Key::S, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AFrozenEngineKeepsItsPowerAndBrakeWhileTheIdleWindsDown) {
  Hold(Key::W);
  ASSERT_TRUE(StepUntil([&] { return speed() >= 12.0f; }, 10.0f));
  Hold(Key::S);
  ASSERT_TRUE(StepUntil([&] { return w.level->brake; }, 0.2f));
  const float power = w.level->enginePower;
  const float boost = engine->boostTimer;
  w.level->noEngineBoost = true;
  w.Seconds(2.0f);
  EXPECT_EQ(w.level->enginePower, power);
  EXPECT_TRUE(w.level->brake);
  EXPECT_EQ(engine->boostTimer, boost);
  EXPECT_LT(engine->idlePitch(), 0.2f);
}

TEST_F(EngineTest, AnIdleNoteHeldAboveTheGearPitchForThreeSecondsDropsToOne) {
  // A curve that screams from standstill, so the gear change comes on the test road.
  engine->engineCurve = Curve::Constant(0.0f, 100.0f, 3.5f);
  Hold(Key::W);
  float above = 0.0f;
  bool changed = false;
  for (int i = 0; i < 1500 && !changed; ++i) {
    const float before = engine->idlePitch();
    w.Steps(1);
    if (before > EngineSoundMaster::kGearPitch && engine->idlePitch() == 1.0f) {
      changed = true;
      EXPECT_NEAR(above, EngineSoundMaster::kGearTime, 2 * kStep);
    }
    above = engine->idlePitch() > EngineSoundMaster::kGearPitch ? above + kStep : 0.0f;
  }
  EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace fw::game::testing
