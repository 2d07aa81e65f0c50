// Tyre smoke and the skid sound: the smoke kind follows the ground the car's ray finds
// (sand, debris, anything else tyre smoke) and stays the last one found while there is none;
// the rear wheels smoke in a brake or a burnout, all four in a drift on the ground; the nitro
// flame burns at the rear wheels on the ground only; the one skid sound plays while any wheel
// asks and follows the time scale; the drift flag is the steering angle's.

#include <gtest/gtest.h>

#include <string>

#include "CarWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "soundgen/SoundBank.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/SkidMarks.h"

namespace fw::game::testing {
namespace {

/// The car on a road of one surface, with the level's skid sound.
struct SkidWorld : CarWorld {
  /// With `withGround` false the car falls from its spawn place and never lands.
  explicit SkidWorld(const std::string& groundTag = "", bool withGround = true)
      : CarWorld("Diziveru", false) {
    if (withGround) ground = Slab("ground", -60, 3000, 0);
    if (ground && !groundTag.empty()) ground->SetTag(groundTag);
    AddSounds();
    GameObject* skidObject = GameObject::Create("Skid");
    skid = skidObject->AddComponent<AudioSource>();
    skid->clip = SoundBank::Get("skid");
    skid->loop = true;
    skid->playOnAwake = false;
    SoundManager::Instance->skid = skid;
    for (SkidMarks* wheel : root()->GetComponentsInChildren<SkidMarks>()) {
      if (wheel->FL) fl = wheel;
      if (wheel->FR) fr = wheel;
      if (wheel->RL) rl = wheel;
      if (wheel->RR) rr = wheel;
    }
    Steps(40);  // settled, and the ground ray has looked
  }
  static bool Playing(const SkidMarks* wheel, int slot) {
    return wheel->particle.size() > static_cast<size_t>(slot) &&
           wheel->particle[static_cast<size_t>(slot)]->isPlaying();
  }
  /// Frames with the brake held (the engine raises the flag every frame).
  void Braking(int frames) {
    for (int i = 0; i < frames; ++i) {
      level->brake = true;
      Steps(1);
    }
  }
  GameObject* ground = nullptr;
  AudioSource* skid = nullptr;
  SkidMarks *fl = nullptr, *fr = nullptr, *rl = nullptr, *rr = nullptr;
};

TEST(SkidMarks, EveryWheelHasOneAndTheRearOnesTheFlame) {
  SkidWorld w;
  ASSERT_TRUE(w.fl && w.fr && w.rl && w.rr);
  for (const SkidMarks* wheel : {w.fl, w.fr, w.rl, w.rr}) {
    EXPECT_EQ(wheel->FL + wheel->FR + wheel->RL + wheel->RR, 1);
    EXPECT_EQ(wheel->particle.size(), wheel->rear() ? 4u : 3u);
    for (const Ref<ParticleSystem>& system : wheel->particle)
      EXPECT_FALSE(system->isPlaying()) << "nothing smokes at rest";
  }
  // The systems sit at the tyre's contact point, under the wheel in the car's axes (held
  // there on the wheel's pose as drawn, so once more on its own).
  w.rl->LateUpdate();
  const Vector3 contact =
      w.root()->InverseTransformPoint(w.rl->particle[0]->transform()->position()) -
      w.root()->InverseTransformPoint(w.car()->RL->transform()->position());
  EXPECT_NEAR(contact.x, 0.0f, 1e-3f);
  EXPECT_NEAR(contact.y, 0.03f - 0.39f, 1e-3f);
  EXPECT_NEAR(contact.z, 0.0f, 1e-3f);
}

struct SurfaceCase {
  const char* tag;
  int smoke;
};

TEST(SkidMarks, TheSmokeKindFollowsTheSurfaceAndOnlyTheRearSmokesInABrake) {
  const SurfaceCase cases[] = {{"", SkidMarks::kDust},
                               {"Sand", SkidMarks::kSand},
                               {"Derbies", SkidMarks::kDebris},
                               {"ramp", SkidMarks::kDust}};
  for (const SurfaceCase& c : cases) {
    SCOPED_TRACE(c.tag);
    SkidWorld w(c.tag);
    w.Braking(10);
    EXPECT_EQ(w.rl->groundTag, c.tag[0] ? c.tag : "Untagged");
    for (const SkidMarks* wheel : {w.rl, w.rr}) {
      EXPECT_EQ(wheel->smoke.get(), wheel->particle[c.smoke].get());
      for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(SkidWorld::Playing(wheel, slot), slot == c.smoke) << "slot " << slot;
    }
    for (const SkidMarks* wheel : {w.fl, w.fr}) {
      for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(SkidWorld::Playing(wheel, slot));
    }
    EXPECT_TRUE(w.skid->isPlaying());
    // Let go: the smoke and the sound stop.
    w.Steps(2);
    EXPECT_FALSE(SkidWorld::Playing(w.rl, c.smoke));
    EXPECT_FALSE(w.skid->isPlaying());
  }
}

TEST(SkidMarks, WithNoGroundUnderTheCarTheLastSurfacesSmokeStays) {
  SkidWorld w("Sand");
  ASSERT_EQ(w.rl->smoke.get(), w.rl->particle[SkidMarks::kSand].get());
  Destroy(w.ground);
  w.Braking(60);  // falling, the ray finding nothing
  EXPECT_LT(w.root()->position().y, w.spawnY - 2.0f) << "the car fell";
  EXPECT_EQ(w.rl->smoke.get(), w.rl->particle[SkidMarks::kSand].get());
  EXPECT_TRUE(SkidWorld::Playing(w.rl, SkidMarks::kSand));
}

TEST(SkidMarks, ADriftOnTheGroundSmokesAtEveryWheelAndRaisesTheDriftFlag) {
  SkidWorld w;
  // The test holds the tyres turned itself: the drift logic would put them back to 0 outside
  // a drift zone.
  w.level->driftSystem->SetEnabled(false);
  w.level->frontWheelSteerAngle = 20;
  w.Steps(3);
  EXPECT_TRUE(w.level->isDrift);
  for (const SkidMarks* wheel : {w.fl, w.fr, w.rl, w.rr})
    EXPECT_TRUE(SkidWorld::Playing(wheel, SkidMarks::kDust));
  EXPECT_TRUE(w.skid->isPlaying());
  w.level->frontWheelSteerAngle = 0;
  w.Steps(2);
  EXPECT_FALSE(w.level->isDrift);
  for (const SkidMarks* wheel : {w.fl, w.fr, w.rl, w.rr})
    EXPECT_FALSE(SkidWorld::Playing(wheel, SkidMarks::kDust));
  EXPECT_FALSE(w.skid->isPlaying());
}

TEST(SkidMarks, TheNitroFlameBurnsAtTheRearWheelsOnTheGroundOnly) {
  {
    SkidWorld w;
    w.level->nitro = true;
    w.Steps(2);
    EXPECT_TRUE(SkidWorld::Playing(w.rl, SkidMarks::kNitro));
    EXPECT_TRUE(SkidWorld::Playing(w.rr, SkidMarks::kNitro));
    w.level->nitro = false;
    w.Steps(1);
    EXPECT_FALSE(SkidWorld::Playing(w.rl, SkidMarks::kNitro));
  }
  // In the air there is no flame, and the smoke rules are the usual ones.
  SkidWorld w("", false);
  w.level->nitro = true;
  w.Braking(60);  // past 10 m/s down: the brake holds
  ASSERT_FALSE(w.car()->grounded);
  EXPECT_FALSE(SkidWorld::Playing(w.rl, SkidMarks::kNitro));
  EXPECT_TRUE(SkidWorld::Playing(w.rl, SkidMarks::kDust)) << "the brake's smoke";
}

TEST(SkidMarks, TheSkidSoundFollowsTheTimeScaleAndStopsAtTheEnd) {
  SkidWorld w;
  Time::SetTimeScale(0.4f);
  w.Braking(3);
  EXPECT_TRUE(w.skid->isPlaying());
  EXPECT_FLOAT_EQ(w.skid->pitch, 0.4f);
  Time::SetTimeScale(1.0f);
  w.Braking(1);
  EXPECT_FLOAT_EQ(w.skid->pitch, 1.0f);

  GameObject* win = GameObject::Create("Win");
  w.level->winUI = win;
  w.Braking(2);
  EXPECT_FALSE(w.skid->isPlaying()) << "no skid over the win panel";
  EXPECT_FALSE(SkidWorld::Playing(w.rl, SkidMarks::kDust));
}

TEST(SkidMarks, ACarSwitchedOffMidSkidLeavesNoSoundBehind) {
  SkidWorld w;
  w.Braking(3);
  ASSERT_TRUE(w.skid->isPlaying());
  w.level->player->SetActive(false);  // as the wreck takes its place
  w.Steps(2);
  EXPECT_FALSE(w.skid->isPlaying());
}

}  // namespace
}  // namespace fw::game::testing
