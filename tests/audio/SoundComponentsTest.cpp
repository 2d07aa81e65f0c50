// The level's small sound components: a volume by the listener's distance, a prop's hit
// sounds, a sound the car's approach sets off, a loop started part-way in, the creaking
// bridge, the starter handing over to the idle, and the landing's thud.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../camera/LevelStandIn.h"
#include "audio/BridgeSoundDestroyer.h"
#include "audio/CollisionSound.h"
#include "audio/DistanceSound.h"
#include "audio/LandingThump.h"
#include "audio/SoundBridgeRemaster.h"
#include "audio/SoundDistanceEvent.h"
#include "audio/SoundManager.h"
#include "audio/SoundStartFrom.h"
#include "audio/StartEngine.h"
#include "input/RumbleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "soundgen/SoundBank.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

// Adds a source that stays silent until something starts it: playOnAwake is off, so a playing
// source in these tests was started by the component under test or by the test itself.
AudioSource* Source(GameObject* object, const char* clip, bool loop = false) {
  auto* source = object->AddComponent<AudioSource>();
  source->clip = SoundBank::Get(clip);
  source->loop = loop;
  source->playOnAwake = false;
  return source;
}

GameObject* At(const char* name, Vector3 position) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(position);
  return object;
}

TEST(DistanceSound, TheNearestPointSetsTheVolumeFromFullToSilent) {
  LevelStandIn level;
  level.AddChaseCamera({0, 0, 0});
  // The object stands at 500, well past the 110 limit, so an audible volume has to come from the
  // points in audioPlayer and not from the object's own position.
  GameObject* object = At("Machine", {500, 0, 0});
  object->SetActive(false);  // filled in as a level file fills it, then shown
  Source(object, "conveyor", true);
  auto* distance = object->AddComponent<DistanceSound>();
  distance->minDistance = 10;
  distance->maxDistance = 110;
  distance->maxVolume = 0.8f;
  // PointA stays at 200, farther out than each place PointB is moved to (5 to 170), so PointB is
  // the nearest throughout.
  GameObject* a = At("PointA", {200, 0, 0});
  GameObject* b = At("PointB", {60, 0, 0});
  distance->audioPlayer = {a->transform(), b->transform()};
  object->SetActive(true);

  struct Case {
    float x, volume;
  };
  // The curve's ends are flat: halfway is half the full volume.
  for (const Case c : {Case{5, 0.8f}, Case{60, 0.4f}, Case{110, 0.0f}, Case{170, 0.0f}}) {
    // With the range 10 to 110, 60 is (60 - 10) / 100 = 0.5 of the way and gives 0.8 * 0.5 = 0.4.
    // 5 lies inside the minimum and gets the full 0.8; 110 and 170 get 0.
    b->transform()->SetPosition({c.x, 0, 0});
    level.Run(1);
    EXPECT_NEAR(distance->distance, c.x, 0.1f);  // the chase camera settles a little
    EXPECT_NEAR(distance->sound->volume, c.volume, 2e-3f) << "point at " << c.x;
  }
  // The last case left the volume at 0, yet the source still runs: distance mutes the loop without
  // stopping it.
  EXPECT_TRUE(distance->sound->isPlaying());
}

TEST(DistanceSound, ATrapsSoundWaitsForItsTrapAndAClipLessOneSwitchesOff) {
  LevelStandIn level;
  level.AddChaseCamera({0, 0, 0});
  GameObject* trap = At("Trap", {5, 0, 0});
  trap->SetActive(false);
  Source(trap, "siren", true);
  auto* trapSound = trap->AddComponent<DistanceSound>();
  // Set while the object is inactive, so the flag is in place before the component first runs.
  trapSound->trapSound = true;
  trap->SetActive(true);
  level.Run(3);
  EXPECT_FALSE(trapSound->sound->isPlaying());
  trapSound->sound->Play();  // the trap springs
  level.Run(1);
  // Once the trap's source plays, the component leaves it running and the volume is at full, the
  // trap being 5 away from the camera.
  EXPECT_NEAR(trapSound->sound->volume, 1.0f, 0.01f);

  GameObject* mute = At("Mute", {5, 0, 0});
  // This source gets no clip, and one frame is enough for the component to disable itself.
  mute->AddComponent<AudioSource>();
  auto* silent = mute->AddComponent<DistanceSound>();
  level.Run(1);
  EXPECT_FALSE(silent->enabled());
}

// A haptics device that reports every capability as present and keeps each request given to Play,
// so a test can count the rumbles and read their strength. The list is never cleared, so counts
// run over the whole test.
class RecordingDevice : public HapticsDevice {
 public:
  bool canVibrate() const override { return true; }
  bool platformSupported() const override { return true; }
  bool meetsAdvancedRequirements() const override { return true; }
  void SetOutputEnabled(bool) override {}
  void Play(const HapticRequest& request) override { plays.push_back(request); }
  void Stop() override {}
  std::vector<HapticRequest> plays;
};

TEST(CollisionSound, TheCarsHitPlaysEverySoundAndAVibratingOneRumblesOnce) {
  LevelStandIn level;
  auto owned = std::make_unique<RecordingDevice>();
  // Ownership moves to Haptics two lines down, so this plain pointer is kept for reading the
  // recorded requests. It is valid only as long as Haptics holds the device.
  RecordingDevice* device = owned.get();
  Haptics::Main().SetDevice(std::move(owned));
  GameObject::Create("Rumble")->AddComponent<RumbleManager>();

  GameObject* prop = At("Barrel", {3, 0, 0});
  AudioSource* bang = Source(prop, "explosion");
  AudioSource* clang = Source(prop, "sparks");
  auto* hit = prop->AddComponent<CollisionSound>();
  hit->sound = {bang, clang};
  hit->isVibro = true;

  GameObject* stranger = At("Rock", {3, 0, 0});
  stranger->SetTag("Rock");
  // The handler is called directly, so no physics overlap is needed and the collider's object
  // alone decides the outcome.
  hit->OnTriggerEnter(*stranger->AddComponent<BoxCollider>());
  EXPECT_FALSE(bang->isPlaying()) << "only the car sets it off";

  Collider* car = level.car->GetComponent<Collider>();
  hit->OnTriggerEnter(*car);
  EXPECT_TRUE(bang->isPlaying());
  EXPECT_TRUE(clang->isPlaying());
  level.Run(2);
  // Two sounds were started but one request is expected: the rumble belongs to the hit, not to
  // each sound.
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(device->plays[0].amplitude, 0.7f);  // the car explosion's rumble
  EXPECT_FALSE(hit->enabled());

  // Stopped by hand so that a second hit which played it again would show. The component is
  // already disabled, but a direct call still reaches the handler, so the handler itself has to
  // ignore the repeat.
  bang->Stop();
  hit->OnTriggerEnter(*car);
  level.Run(2);
  EXPECT_FALSE(bang->isPlaying());
  EXPECT_EQ(device->plays.size(), 1u);
}

TEST(SoundDistanceEvent, TheCarComingNearPlaysItOnce) {
  LevelStandIn level;
  GameObject* horn = At("Horn", {50, 0, 0});
  AudioSource* source = Source(horn, "siren");
  horn->AddComponent<SoundDistanceEvent>()->distance = 20;
  // The horn is at 50 with a reach of 20: a car at 20 is 30 away and out of reach, while one at 35
  // is 15 away and sets it off.
  level.PlaceCar({20, 0, 0});
  level.Run(2);
  EXPECT_FALSE(source->isPlaying());
  level.PlaceCar({35, 0, 0});
  level.Run(1);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  // The car is still within reach during these frames, so silence shows that the event is spent
  // and not that the car has left.
  level.Run(5);
  EXPECT_FALSE(source->isPlaying()) << "it fires once";
}

TEST(SoundStartFrom, SwitchingItOnStartsThePlayPartWayIn) {
  LevelStandIn level;
  GameObject* machine = At("Press", {0, 0, 0});
  machine->SetActive(false);
  AudioSource* source = Source(machine, "conveyor", true);
  machine->AddComponent<SoundStartFrom>()->startTime = 0.75f;
  machine->SetActive(true);
  // Checked with no frame run in between: activating the object must itself start the source and
  // move it to startTime.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.75, 1e-3);
}

TEST(SoundBridge, EachCrossingCreaksForAboutASecondAtANewPitch) {
  LevelStandIn level;
  GameObject* bridge = At("Bridge", {0, 0, 0});
  AudioSource* creak = Source(bridge, "creak");
  auto* sound = bridge->AddComponent<SoundBridgeRemaster>();
  GameObject* end = At("BridgeEnd", {0, 0, 0});
  auto* trigger = end->AddComponent<BridgeSoundDestroyer>();
  trigger->sound = sound;
  level.Run(1);

  // A set keeps distinct pitches only. Four crossings need to give at least two, so a chance
  // repeat does not fail the test.
  std::set<float> pitches;
  Collider* car = level.car->GetComponent<Collider>();
  for (int crossing = 0; crossing < 4; ++crossing) {
    trigger->OnTriggerEnter(*car);
    level.Run(1);
    ASSERT_TRUE(creak->isPlaying());
    EXPECT_GE(creak->pitch, SoundBridgeRemaster::kLowestPitch);
    EXPECT_LE(creak->pitch, SoundBridgeRemaster::kHighestPitch);
    pitches.insert(creak->pitch);
    level.Seconds(0.9);
    // A clip shorter than 0.9 seconds may have ended by itself, so silence is accepted in that
    // case.
    EXPECT_TRUE(creak->isPlaying() || creak->clip->length() < 0.9);
    level.Seconds(0.2);
    EXPECT_FALSE(creak->isPlaying()) << "a crossing creaks for one second";
    // Compared exactly: the timer must end on 0, not a fraction of a frame below it.
    EXPECT_EQ(sound->soundTimer, 0.0f);
  }
  EXPECT_GT(pitches.size(), 1u) << "every crossing draws its own pitch";
}

TEST(StartEngine, TheStarterHoldsTheIdleBackUntilTheEngineHasCaught) {
  LevelStandIn level;
  GameObject* sounds = GameObject::Create("SoundManager");
  auto* slots = sounds->AddComponent<SoundManager>();
  GameObject* car = GameObject::Create("Engine");
  AudioSource* idle = Source(car, "engine_idle", true);
  idle->playOnAwake = true;  // as the car brings it
  slots->engineIdle = idle;
  // The idle is already sounding when StartEngine is added, so the silence checked below means the
  // starter has stopped it.
  idle->Play();
  auto* starter = sounds->AddComponent<StartEngine>();
  starter->startEngine = Source(GameObject::Create("Starter"), "engine_start");

  // The two waits bracket the handover: at 0.9 seconds the starter still sounds alone, and by 1.1
  // the idle is back and the component has disabled itself.
  level.Seconds(0.9);
  EXPECT_TRUE(starter->startEngine->isPlaying());
  EXPECT_FALSE(idle->isPlaying());
  level.Seconds(0.2);
  EXPECT_TRUE(idle->isPlaying());
  EXPECT_FALSE(starter->enabled());
  level.Seconds(0.5);
  EXPECT_TRUE(idle->isPlaying()) << "once caught, the idle is left alone";
}

TEST(LandingThump, AJumpsLandingThudsByHowFastTheCarFellAndBumpsStayQuiet) {
  LevelStandIn level;
  GameObject* object = GameObject::Create("Landing");
  AudioSource* thud = Source(object, "impact");
  auto* thump = object->AddComponent<LandingThump>();
  thump->sound = thud;

  struct Case {
    const char* what;
    double airSeconds;
    float fall;
    float volume;  // < 0: nothing heard
  };
  // A thud needs both time in the air and a fast fall. The bump falls at 9 but lasts 0.1 seconds,
  // the gentle drop lasts 0.6 but falls at 2, and each stays silent; 0.6 seconds at 9 gives half
  // volume.
  const Case cases[] = {
      {"a bump", 0.1, 9.0f, -1.0f},
      {"a gentle drop", 0.6, 2.0f, -1.0f},
      {"a jump", 0.6, 9.0f, 0.5f},
      {"a big jump", 1.5, 25.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one source and one component, so a thud left over from the jump would fail
    // the next case's check in the air. The grounded frames that follow give each case the same
    // start.
    thud->Stop();
    level.level->carGrounded = true;
    level.Run(2);
    level.level->carGrounded = false;
    // The table holds the fall as a positive speed; it is negated here because down is negative y.
    level.body->SetVelocity({20, -c.fall, 0});
    level.Seconds(c.airSeconds);
    EXPECT_FALSE(thud->isPlaying()) << "nothing while in the air";
    // The test sets carGrounded by hand, and the change from false to true is the landing. One
    // frame lets the component see it.
    level.level->carGrounded = true;
    level.Run(1);
    if (c.volume < 0) {
      EXPECT_FALSE(thud->isPlaying());
    } else {
      EXPECT_TRUE(thud->isPlaying());
      EXPECT_NEAR(thud->volume, c.volume, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace fw::game
