// The level's rumble: which request plays at which amplitude, at most one at a time, what
// replaces what, what ends it, the player's switch, and the props and the cut scene that call
// it. The haptics device is a recording stand-in for a phone's library.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../camera/LevelStandIn.h"
#include "input/RumbleManager.h"
#include "input/VibroCollision.h"
#include "input/lvl20Vibro_CutScene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/CameraShake.h"
#include "platform/services/Haptics.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

// Drives the level's rumble manager through public calls and level state, then reads what reached
// a fake haptics device. The fixture installs a fresh RecordingDevice and writes the profile
// switch before each manager is made; a test then calls a request or sets flags such as burnOut,
// runs frames, and compares the recorded plays with the manager's own vibrating flag. The device
// list and the profile outlive a manager, so loops over cases clear the list and destroy the old
// manager first. DriftRumble and Props extend the fixture with a drifting car and with props to
// crash into.
class RecordingDevice : public HapticsDevice {
 public:
  // All three capability questions are answered with yes, so a silent device in these tests comes
  // from the manager's own rules and not from missing hardware support.
  bool canVibrate() const override { return true; }
  bool platformSupported() const override { return true; }
  bool meetsAdvancedRequirements() const override { return true; }
  void SetOutputEnabled(bool on) override { enabled = on; }
  void Play(const HapticRequest& request) override {
    // The throw comes before the request is recorded, so a failed play leaves both plays and
    // running as they were. A test that fails the device can therefore expect an empty list.
    if (failPlay) throw HapticsError("vibration service gone");
    plays.push_back(request);
    running = true;
  }
  void Stop() override {
    // Counts each call, even when nothing is running, which is why a test may ask for at least one
    // stop instead of an exact number.
    ++stops;
    running = false;
  }

  bool enabled = false;
  bool failPlay = false;
  bool running = false;
  std::vector<HapticRequest> plays;
  int stops = 0;
};

class Rumble : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<RecordingDevice>();
    // The raw pointer is taken before the move, because afterwards owned is empty. Haptics::Main()
    // owns the device from then on, and the fixture only looks at it; replacing the device during
    // a test would leave this pointer dangling.
    device = owned.get();
    Haptics::Main().SetDevice(std::move(owned));
  }
  // The level's manager, made after the profile holds `sv`.
  RumbleManager* Make(int sv = 0) {
    // Must come before AddComponent: the manager reads the switch once, when it is made. 0 lets it
    // rumble, 1 silences it.
    Prefs::SetInt("sv", sv);
    return GameObject::Create("RumbleManager")->AddComponent<RumbleManager>();
  }
  float LastAmplitude() const {
    // -1 is no amplitude a request uses, so a comparison against it fails cleanly instead of
    // calling back() on an empty vector.
    return device->plays.empty() ? -1 : device->plays.back().amplitude;
  }

  LevelStandIn level;
  RecordingDevice* device = nullptr;
};

TEST_F(Rumble, EachRequestPlaysItsAmplitudeAndTheDelayedOnesWaitAFrame) {
  struct Case {
    const char* name;
    std::function<void(RumbleManager&)> call;
    float amplitude;
    float seconds;
    bool nextFrame;
  };
  const std::vector<Case> cases = {
      {"nitro", [](RumbleManager& r) { r.StartNitro(); }, 0.45f, 4.0f, false},
      {"car explosion", [](RumbleManager& r) { r.VibroCarExplosion(); }, 0.7f, 0.285f, true},
      {"finish", [](RumbleManager& r) { r.FinishVibro(); }, 0.2f, 0.2f, false},
      {"cut scene", [](RumbleManager& r) { r.VeryBigVibro(); }, 0.2f, 0.4f, false},
      {"world explosion", [](RumbleManager& r) { r.WorldExplosion(); }, 0.2f, 0.4f, true},
      {"volcano", [](RumbleManager& r) { r.VolcanoExplosion(); }, 0.2f, 0.4f, false},
      {"detonator", [](RumbleManager& r) { r.DetonatorExplosion(); }, 0.2f, 0.3f, false},
      {"jump platform", [](RumbleManager& r) { r.JumpPlatform(); }, 0.2f, 0.15f, false},
      {"heavy prop wall", [](RumbleManager& r) { r.PropWallImpulse(); }, 0.4f, 0.2f, false},
      {"light prop wall",
       [](RumbleManager& r) {
         // Set on the manager before the call, since the wall impulse picks its strength from this
         // flag: 0.4 without it, 0.2 with it.
         r.isLightImpact = true;
         r.PropWallImpulse();
       },
       0.2f, 0.2f, false},
      {"landing", [](RumbleManager& r) { r.CarWheelsImpulse(0.1f, 0.15f); }, 0.1f, 0.15f, false},
  };
  // The nitro request takes its length from the level's timer, hence the 4.0 seconds expected in
  // the first case.
  level.level->nitroTimer = 4.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RumbleManager* rumble = Make();
    // The device is shared by all cases, so without this the count of one below would include the
    // plays of earlier cases.
    device->plays.clear();
    c.call(*rumble);
    if (c.nextFrame) {
      EXPECT_TRUE(device->plays.empty()) << "the stop comes first, the rumble a frame later";
      level.Run(1);
    }
    ASSERT_EQ(device->plays.size(), 1u);
    EXPECT_FLOAT_EQ(LastAmplitude(), c.amplitude);
    EXPECT_FLOAT_EQ(device->plays.back().seconds, c.seconds);
    EXPECT_TRUE(rumble->vibrating);
    // The old manager is removed and a frame run before the next case makes its own, so that two
    // managers do not answer the same level.
    Destroy(rumble->gameObject());
    level.Run(1);
  }
}

TEST_F(Rumble, OneAtATimeTheWeakRequestsWaitAndTheFinishReplacesWhatRuns) {
  RumbleManager* rumble = Make();
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  ASSERT_EQ(device->plays.size(), 1u);
  rumble->CarWheelsImpulse(0.1f, 0.15f);  // a second landing while the first still rumbles
  EXPECT_EQ(device->plays.size(), 1u);

  rumble->FinishVibro();  // stops what runs, then plays its own
  EXPECT_EQ(device->plays.size(), 2u);
  EXPECT_FLOAT_EQ(LastAmplitude(), 0.2f);
  EXPECT_GE(device->stops, 1);

  // It ends by itself when its time is over.
  level.Seconds(0.15);
  EXPECT_TRUE(rumble->vibrating);
  // The finish lasts 0.2 s: it still runs at 0.15 s and is over at 0.25 s.
  level.Seconds(0.1);
  EXPECT_FALSE(rumble->vibrating);
  EXPECT_FALSE(device->running);
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  EXPECT_EQ(device->plays.size(), 3u) << "free again";
}

TEST_F(Rumble, PausingStopsItAndNothingStartsWhilePaused) {
  RumbleManager* rumble = Make();
  rumble->VeryBigVibro();
  Time::SetTimeScale(0.0f);
  level.Run(1);
  EXPECT_FALSE(rumble->vibrating);
  EXPECT_FALSE(device->running);
  EXPECT_FALSE(rumble->IsVibroAvailable());
  rumble->VolcanoExplosion();
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  rumble->PropWallImpulse();
  // The one play is the request made before the pause; the three made during it add nothing.
  EXPECT_EQ(device->plays.size(), 1u);
  Time::SetTimeScale(1.0f);
}

TEST_F(Rumble, TheSwitchInTheProfileSilencesEveryCall) {
  RumbleManager* rumble = Make(1);
  level.level->nitroTimer = 3.0f;
  rumble->StartNitro();
  rumble->VibroCarExplosion();
  rumble->FinishVibro();
  rumble->VeryBigVibro();
  rumble->WorldExplosion();
  rumble->VolcanoExplosion();
  rumble->DetonatorExplosion();
  rumble->JumpPlatform();
  rumble->PropWallImpulse();
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  // Burnout and brake start their rumble from the level's state without a call, so they need
  // checking too. 1.5 s is far beyond the 0.25 s and the eight frames after which they play in the
  // tests below.
  level.level->burnOut = true;
  level.level->brake = true;
  level.Seconds(1.5);
  EXPECT_TRUE(device->plays.empty());
  EXPECT_FALSE(device->enabled) << "the output is never switched on";
}

TEST_F(Rumble, TheSwitchIsReadWhenTheLevelsManagerIsMade) {
  Prefs::SetInt("sv", 1);
  RumbleManager* off = Make(1);
  Prefs::SetInt("sv", 0);  // changed in the settings during the level
  // The profile now says 0, yet this manager keeps the 1 it read when it was made.
  off->FinishVibro();
  EXPECT_TRUE(device->plays.empty());
  Destroy(off->gameObject());
  level.Run(1);
  Make(0)->FinishVibro();  // the next level's manager
  EXPECT_EQ(device->plays.size(), 1u);
}

TEST_F(Rumble, BurnoutStrengthFollowsEnginePowerAndEndsWithTheBurnout) {
  struct Case {
    float enginePower, amplitude;
  };
  // The strength does not simply grow with power: 0 gives 0.2, more than the 0.1 at power 1, and 3
  // and 5 both give 0.3.
  for (const Case c : {Case{0.0f, 0.2f}, Case{1.0f, 0.1f}, Case{3.0f, 0.3f}, Case{5.0f, 0.3f}}) {
    SCOPED_TRACE(c.enginePower);
    RumbleManager* rumble = Make();
    device->plays.clear();
    level.level->burnOut = true;
    level.level->enginePower = c.enginePower;
    level.Seconds(0.15);
    EXPECT_TRUE(device->plays.empty()) << "a short burnout does not rumble";
    // 0.25 s of burnout in all. With the silence at 0.15 s this puts the start of the rumble
    // between the two.
    level.Seconds(0.1);
    ASSERT_EQ(device->plays.size(), 1u);
    EXPECT_FLOAT_EQ(LastAmplitude(), c.amplitude);
    EXPECT_TRUE(rumble->brake_vibro);
    level.level->burnOut = false;
    level.Run(1);
    EXPECT_FALSE(rumble->vibrating);
    EXPECT_FALSE(device->running);
    Destroy(rumble->gameObject());
    level.Run(1);
  }
}

TEST_F(Rumble, BrakingRumblesFaintlyAfterATenthOfASecondButNotUnderTheNitro) {
  RumbleManager* rumble = Make();
  level.level->brake = true;
  level.Run(4);
  EXPECT_TRUE(device->plays.empty());
  // Eight frames in all; the first four are too short for the tenth of a second the brake has to
  // be held.
  level.Run(4);
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(LastAmplitude(), 0.1f);
  level.level->brake = false;
  // Raised in the same step as the brake is released, so no frame sees both flags down; such a
  // frame would end the rumble, as the last one here does.
  level.level->nitro = true;
  level.Run(1);
  EXPECT_TRUE(rumble->vibrating) << "a nitro keeps a burnout's or brake's rumble going";
  level.level->nitro = false;
  level.Run(1);
  EXPECT_FALSE(rumble->vibrating);
}

TEST_F(Rumble, TheNitroRumblesUntilItsTimerRunsOut) {
  RumbleManager* rumble = Make();
  level.level->nitroTimer = 5.0f;
  level.level->nitro = true;
  rumble->StartNitro();
  EXPECT_TRUE(rumble->nitroIsActive);
  rumble->CarWheelsImpulse(0.1f, 0.15f);  // no landing thump under the nitro
  level.Run(10);
  EXPECT_TRUE(rumble->vibrating);
  EXPECT_EQ(device->plays.size(), 1u);
  // The nitro flag stays true: the timer reaching zero is enough to end the rumble.
  level.level->nitroTimer = 0.0f;
  level.Run(1);
  EXPECT_FALSE(rumble->vibrating);
  EXPECT_FALSE(rumble->nitroIsActive);
}

class DriftRumble : public Rumble {
 protected:
  // Sets everything the drift check looks at, so a test can spoil one condition at a time: 14 with
  // throttle is too slow, 20 without throttle does not count, 20 with throttle hums.
  void Drift(float speed, float throttle) {
    level.level->carGrounded = true;
    level.level->isDrift = true;
    level.level->realDrift = 1.0f;
    level.controller->speedInput = throttle;
    level.body->SetVelocity({speed, 0, 0});
  }
};

TEST_F(DriftRumble, ADriftHumsAtTheFloorFromFifteenWithThrottleAndEndsOnTakeOff) {
  RumbleManager* rumble = Make();
  Drift(14.0f, 4000.0f);
  level.Run(5);
  EXPECT_FALSE(rumble->isDriftNow) << "too slow";
  Drift(20.0f, 0.0f);
  level.Run(5);
  EXPECT_FALSE(rumble->isDriftNow) << "no throttle";

  Drift(20.0f, 4000.0f);
  level.Run(3);
  EXPECT_TRUE(rumble->isDriftNow);
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(LastAmplitude(), 0.1f);
  rumble->CarWheelsImpulse(0.1f, 0.15f);  // a drift is not interrupted by impulses
  rumble->PropWallImpulse();
  EXPECT_EQ(device->plays.size(), 1u);

  // isDrift, speed and throttle are left as they were, so losing the ground is what ends the hum.
  level.level->carGrounded = false;  // the car takes off
  level.Run(1);
  EXPECT_FALSE(rumble->isDriftNow);
  EXPECT_FALSE(rumble->vibrating);
}

TEST_F(DriftRumble, NoDriftRumbleStartsWhileAWorldExplosionShakes) {
  RumbleManager* rumble = Make();
  rumble->WorldExplosion();
  Drift(20.0f, 4000.0f);
  // The explosion's own rumble lasts 0.4 s from the next frame and is over by now. What still
  // keeps the drift out is a separate hold, gone at 1.1 s.
  level.Seconds(0.5);
  EXPECT_FALSE(rumble->isDriftNow);
  level.Seconds(0.6);  // its hold on drifts is over after a second
  EXPECT_TRUE(rumble->isDriftNow);
}

TEST_F(Rumble, ABodyHitRumblesOnlyWhenArmedAndTheSpeedJumpsByMoreThanTen) {
  RumbleManager* rumble = Make();
  level.body->SetVelocity({20, 0, 0});
  level.Run(2);
  level.body->SetVelocity({5, 0, 0});  // a big change, but the body touched nothing
  level.Run(2);
  EXPECT_TRUE(device->plays.empty());

  level.body->SetVelocity({20, 0, 0});
  level.Run(2);
  // Armed after the frames at 20, so the climb from 5 to 20, itself a jump of 15, is not measured
  // while armed. The step to 12 is 8 and too small; it still uses up the arming.
  rumble->isCarBodyFall_active = true;
  level.body->SetVelocity({12, 0, 0});  // armed, but only 8 slower
  level.Run(2);
  EXPECT_TRUE(device->plays.empty());
  EXPECT_FALSE(rumble->isCarBodyFall_active) << "the test consumed the arming";

  // Armed again because the last check cleared the flag. From 12 to 1 is a jump of 11, just over
  // the limit.
  rumble->isCarBodyFall_active = true;
  level.body->SetVelocity({1, 0, 0});
  level.Run(1);
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(LastAmplitude(), 0.15f);
  EXPECT_TRUE(rumble->isLightImpact);
}

TEST_F(Rumble, AResultsPanelOrALevelResetStopsIt) {
  RumbleManager* rumble = Make();
  rumble->VeryBigVibro();
  level.level->winUI->SetActive(true);
  level.Run(1);
  EXPECT_FALSE(rumble->vibrating);
  // Hidden again before the next request, so that the reset alone has to end the second rumble.
  level.level->winUI->SetActive(false);

  rumble->VeryBigVibro();
  level.level->resetScene = true;
  level.Run(1);
  EXPECT_FALSE(rumble->vibrating);
  rumble->VeryBigVibro();
  EXPECT_FALSE(rumble->vibrating) << "nothing starts while the level resets";
  level.level->resetScene = false;
}

TEST_F(Rumble, AfterTheDeviceFailsNothingMoreStartsAndStopsGoToThePad) {
  RumbleManager* rumble = Make();
  device->failPlay = true;
  rumble->VeryBigVibro();
  EXPECT_TRUE(rumble->is_vibro_fail);
  EXPECT_TRUE(rumble->vibrating) << "the game carries on as if it ran";
  level.Seconds(0.5);
  EXPECT_FALSE(rumble->vibrating);
  EXPECT_EQ(device->stops, 0) << "a failed device is not asked again";
  // The device would work again, but the manager remembers the failure: the finish neither plays
  // nor sets vibrating, unlike the call that failed.
  device->failPlay = false;
  rumble->FinishVibro();
  EXPECT_TRUE(device->plays.empty());
  EXPECT_FALSE(rumble->vibrating);
}

TEST_F(Rumble, AfterTheCarExplodesImpulsesStopButExplosionsAndTheFinishStillPlay) {
  RumbleManager* rumble = Make();
  rumble->isDead = true;
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  rumble->PropWallImpulse();
  rumble->ImpulseVibro(0.4f, 0.2f);
  level.level->burnOut = true;
  level.Seconds(0.5);
  EXPECT_TRUE(device->plays.empty());
  rumble->FinishVibro();
  EXPECT_EQ(device->plays.size(), 1u);
}

class Props : public Rumble {
 protected:
  // A prop the car drives into (the stand-in car is tagged "Player").
  VibroCollision* Prop(bool big, bool medium) {
    GameObject* prop = GameObject::Create("Prop");
    prop->transform()->SetPosition({3, 0, 0});
    // The near face lies at x = 2.5. Crash sends the car from 0 at 10 units a second for 0.5 s, a
    // free path of 5, so it reaches the box well within the run.
    prop->AddComponent<BoxCollider>()->SetSize({1, 4, 4});
    auto* vibro = prop->AddComponent<VibroCollision>();
    vibro->big = big;
    vibro->medium = medium;
    return vibro;
  }
  void Crash() {
    level.PlaceCar({0, 0, 0}, {10, 0, 0});
    level.Seconds(0.5);
  }
};

TEST_F(Props, ABigPropShakesLikeAWorldExplosionOnceAPlainOneStaysArmed) {
  Make();
  level.body->SetUseGravity(false);
  VibroCollision* big = Prop(true, false);
  Crash();
  ASSERT_EQ(device->plays.size(), 1u);
  // A world explosion and a detonator share the amplitude 0.2, so the length tells them apart: 0.4
  // s here, 0.3 s for the medium prop.
  EXPECT_FLOAT_EQ(device->plays.back().seconds, 0.4f);
  EXPECT_FALSE(big->enableVibro);
  // The next prop is put in the same place, so this one has to go first.
  Destroy(big->gameObject());

  VibroCollision* plain = Prop(false, false);
  Crash();
  EXPECT_EQ(device->plays.size(), 1u);
  EXPECT_TRUE(plain->enableVibro);
}

TEST_F(Props, AMediumPropShakesLikeADetonator) {
  Make();
  Prop(false, true);
  Crash();
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(device->plays.back().seconds, 0.3f);
}

TEST_F(Rumble, TheCutScenesBigMomentStopsWaitsAStepThenRumblesAndShakes) {
  RumbleManager* rumble = Make();
  auto* shaker = GameObject::Create("View")->AddComponent<CameraShaker>();
  auto* scene = GameObject::Create("CutScene")->AddComponent<lvl20Vibro_CutScene>();
  rumble->CarWheelsImpulse(0.1f, 0.15f);
  scene->VibroFix();
  // Checked before any frame runs: the landing's rumble is stopped inside the call, while the new
  // rumble and the shake come later. The count of two further down is the landing plus the big
  // moment.
  EXPECT_FALSE(rumble->vibrating);
  EXPECT_TRUE(shaker->shakes().empty());
  level.Run(2);
  ASSERT_EQ(device->plays.size(), 2u);
  EXPECT_FLOAT_EQ(device->plays.back().seconds, 0.4f);
  ASSERT_EQ(shaker->shakes().size(), 1u);
  EXPECT_FLOAT_EQ(shaker->shakes().front().magnitude, 20.0f);
  EXPECT_FLOAT_EQ(shaker->shakes().front().roughness, 10.0f);
}

}  // namespace
}  // namespace fw::game
