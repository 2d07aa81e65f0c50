// Game test worlds hand nothing on: whatever a test leaves in a static of the engine or of the
// game (a setting, a hook, the checkpoint state, a shared material it wrote into) is back at
// its start value when the next world starts and once the world has ended, whichever of the
// game's fixtures the test used. The fixtures reset nothing by hand: they all build on
// GameTestWorld, so a static added to its class's reset is covered in every one of them.

#include "game/GameTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../bootstrap/BootstrapWorld.h"
#include "../camera/LevelStandIn.h"
#include "../vehicle/CarWorld.h"
#include "LevelWorld.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "lang/LanguageMain.h"
#include "level/CheckPointManager.h"
#include "levelgen/LevelMaterials.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/ScreenSleep.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "settings/QualitySettingsMenu.h"
#include "soundgen/SoundBank.h"
#include "world/GameLayers.h"

namespace fw::game::testing {
namespace {

// Changes engine and game statics on purpose and checks that worlds put them back. Each row of a
// table pairs a step that alters a static with a check that it is at its start value; the tests
// run the steps, start or end a world, then run the checks. One test does this around and inside a
// plain world, so that its start and its end are both covered, and the other inside four fixtures.
// A check only means something once its step has visibly changed the value, so the first test
// asserts that before any world is built.
const std::filesystem::path kElsewhere = "/tmp/flipwheel-elsewhere";

// The two callables have to disagree: right after leave, atStart must return false, or the row
// would pass without any reset. Where leave writes several statics, atStart joins them with &&, so
// a single one left behind fails the row.
struct Leftover {
  const char* name;
  std::function<void()> leave;
  std::function<bool()> atStart;
};

// A representative set: engine statics of every module the game uses, and the game's own.
const Leftover kLeftovers[] = {
    {"the clock", [] { Time::SetTimeScale(0.25f); }, [] { return Time::timeScale() == 1.0f; }},
    {"the random generator", [] { Random::InitState(99); },
     [] { return Random::state() == RandomGenerator(Random::kDefaultSeed).state(); }},
    {"a quit request", [] { AppInfo::RequestQuit(); }, [] { return !AppInfo::QuitRequested(); }},
    {"the physics settings",
     [] {
       // Two kinds of physics state share this row, the global gravity and a flag for one pair of
       // layers. A reset that restored gravity alone would still fail it, since the car's layer
       // would go on ignoring the track's.
       Physics::SetGravity(Vector3::zero());
       Physics::IgnoreLayerCollision(GameLayers::kCar, GameLayers::kTrack);
     },
     [] {
       return Physics::gravity() == Vector3(0, -9.81f, 0) &&
              !Physics::GetIgnoreLayerCollision(GameLayers::kCar, GameLayers::kTrack);
     }},
    {"the profile", [] { Prefs::SetInt("g", 500); }, [] { return !Prefs::HasKey("g"); }},
    {"the phone mode", [] { InputSystem::Main().SetPhoneMode(true); },
     [] { return !InputSystem::Main().phoneMode(); }},
    {"the mixer", [] { AudioMixer::Main().SetFloat("music_volume", -80); },
     [] { return AudioMixer::Main().volumeDecibels(AudioGroup::Music) == 0.0f; }},
    {"the render settings",
     [] {
       // Current() gives access to the live settings object, so these writes stay in force until
       // something puts the values back.
       RenderPipelineSettings::Current().renderScale = 0.5f;
       RenderEnvironment::Current().fog = false;
     },
     [] {
       return RenderPipelineSettings::Current().renderScale == 1.0f &&
              RenderEnvironment::Current().fog;
     }},
    {"the screen", [] { ui::Screen::SetHeadlessSize(640, 480); },
     [] { return ui::Screen::width() == 1280 && ui::Screen::height() == 720; }},
    {"the interface language", [] { ui::SetInterfaceLanguage("ja"); },
     [] { return ui::InterfaceLanguage() == "en"; }},
    {"the content folder", [] { SetContentRoot(kElsewhere); },
     [] { return ContentRoot() != kElsewhere; }},
    {"the screen-sleep request", [] { ScreenSleep::SetNeverSleep(true); },
     [] { return !ScreenSleep::neverSleep(); }},
    {"the checkpoint state",
     [] {
       CheckPointManager::checkPointNumber = 3;
       CheckPointManager::goldCount = 40;
       CheckPointManager::isStarPickedUp = true;
     },
     [] {
       return CheckPointManager::checkPointNumber == 0 && CheckPointManager::goldCount == 0 &&
              !CheckPointManager::isStarPickedUp;
     }},
    {"the platform manager",
     [] {
       PlatformManager::musicNumber = 2;
       PlatformManager::totalCars = 20;
       PlatformManager::save_json = "{\"g\":1}";
       // This flag starts out true, unlike the checkpoint and test-drive flags, so the leftover
       // value is false.
       PlatformManager::isPlayStationDefaultMapping = false;
     },
     [] {
       return PlatformManager::musicNumber == -1 && PlatformManager::totalCars == 0 &&
              PlatformManager::save_json.empty() && PlatformManager::isPlayStationDefaultMapping;
     }},
    {"the test drive",
     [] {
       PlayerPrefsHelper::onTestDriveCar = "Buggy";
       PlayerPrefsHelper::carOnTestDrive = true;
       PlayerPrefsHelper::testDriveCars = {1, 0};
     },
     [] {
       return PlayerPrefsHelper::onTestDriveCar.empty() && !PlayerPrefsHelper::carOnTestDrive &&
              PlayerPrefsHelper::testDriveCars.empty();
     }},
    {"the live language table",
     [] { LanguageMain::I = GameObject::Create("LanguageMain")->AddComponent<LanguageMain>(); },
     [] { return !LanguageMain::I; }},
    {"the frame-rate counter", [] { QualitySettingsMenu::isShowFPS = true; },
     [] { return !QualitySettingsMenu::isShowFPS; }},
    {"the sound cache folder", [] { SoundBank::SetCacheDir(kElsewhere.string()); },
     [] { return SoundBank::CacheDir().empty(); }},
    {"a level material written into",
     [] {
       // The write goes into the shared material itself, and the check fetches it again by the
       // same key. The row passes whether a reset restores the offset or supplies a fresh
       // material.
       LevelMaterialOf(LevelMaterial::Water)->mainTextureOffset = {0.5f, 0.25f};
     },
     [] { return LevelMaterialOf(LevelMaterial::Water)->mainTextureOffset == Vector2::zero(); }},
};

// Checks nothing itself. That each step really changes something is asserted row by row in the
// first test.
void LeaveEverything() {
  for (const Leftover& l : kLeftovers)
    l.leave();
}

// EXPECT rather than ASSERT, so one run names each static left behind instead of stopping at the
// first.
void ExpectAllAtStart(const std::string& when) {
  for (const Leftover& l : kLeftovers)
    EXPECT_TRUE(l.atStart()) << l.name << ", " << when;
}

TEST(GameTestWorld, WhatATestLeavesInAStaticDoesNotReachTheNextWorld) {
  for (const Leftover& l : kLeftovers) {
    l.leave();
    // Catches a row whose new value equals its start value. For the clock, the scale is now 0.25,
    // the comparison with 1.0 is false, and the row is usable. Nothing is reset between rows, so
    // the whole table is dirty when the world below is built.
    ASSERT_FALSE(l.atStart()) << l.name << ": the case must leave something behind";
  }
  {
    GameTestWorld world;
    // Only the world's constructor has run since the loop, so a pass here is down to the start of
    // the world, not its end.
    ExpectAllAtStart("when a world starts");
    LeaveEverything();
    // One tick with the altered settings in force, so the teardown has to clean up after a world
    // that has run.
    world.Tick();
  }
  // Has to stand outside the block: the world is destroyed at the closing brace, and until then
  // the second round of leftovers is still in place.
  ExpectAllAtStart("once the world has ended");
}

TEST(GameTestWorld, EveryGameFixtureHandsNothingOn) {
  struct Fixture {
    const char* name;
    std::function<void()> leaveInIt;
  };
  const Fixture fixtures[] = {
      {"LevelWorld",
       [] {
         // The statics are altered after construction, so the fixture's own start cannot clear
         // them. It is destroyed when the lambda returns, and that is the step under test; the
         // same holds for the other three.
         LevelWorld w;
         LeaveEverything();
       }},
      {"CarWorld",
       [] {
         CarWorld w;
         LeaveEverything();
       }},
      {"LevelStandIn",
       [] {
         LevelStandIn w;
         LeaveEverything();
       }},
      {"BootstrapWorld",
       [] {
         BootstrapWorld w;
         LeaveEverything();
       }},
  };
  for (const Fixture& f : fixtures) {
    f.leaveInIt();
    // Runs with no fixture alive. The name goes into the message, so a failure reads, for example,
    // "the clock, after a CarWorld".
    ExpectAllAtStart(std::string("after a ") + f.name);
  }
}

}  // namespace
}  // namespace fw::game::testing
