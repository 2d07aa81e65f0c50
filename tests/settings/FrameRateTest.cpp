// The frame-rate counter, the adaptive resolution and the frame-rate caps, driven by the test
// world's clock.

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "platform/app/FrameRate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Volume.h"
#include "platform/ui/Text.h"
#include "settings/DinamicResolution.h"
#include "settings/FPSCounter.h"
#include "settings/FpsLock.h"
#include "settings/PostProcessOptimizer.h"

namespace fw::game {
namespace {

// Each window closes after half a second of frame time and the count is divided by that time: 15
// frames in 0.5 s give 30, then 50 frames of 0.01 s give 100. The last 10 frames add up to only
// 0.1 s, so the finished count stays.
TEST(FPSCounter, CountsTheFramesOfEachHalfSecondAndShowsThem) {
  GameTestWorld w;
  GameObject* object = GameObject::Create("FPS");
  auto* label = object->AddComponent<ui::Text>();
  auto* counter = object->AddComponent<FPSCounter>();
  w.Run(15, 1.0 / 30.0);  // 0.5 s at 30 frames a second
  EXPECT_EQ(counter->FramesPerSec(), 30);
  EXPECT_EQ(label->text(), "FPS: 30");
  w.Run(50, 1.0 / 100.0);
  EXPECT_EQ(counter->FramesPerSec(), 100);
  w.Run(10, 1.0 / 100.0);  // under half a second since the last count: kept
  EXPECT_EQ(counter->FramesPerSec(), 100);
}

// The adaptive resolution on an object the test keeps active (the component sends its object
// to sleep when it starts; the scene wakes it).
class Adaptive : public ::testing::Test {
 protected:
  // The sibling components and the volume's profile are in place before the first tick, because
  // that tick starts the resolution component and puts the whole object to sleep. The counter is
  // switched off last; left running, it would overwrite the rates that At sets.
  Adaptive() {
    object = GameObject::Create("Resolution");
    fps = object->AddComponent<FPSCounter>();
    lock = object->AddComponent<FpsLock>();
    post = object->AddComponent<PostProcessOptimizer>();
    GameObject* volumeObject = GameObject::Create("Volume");
    volume = volumeObject->AddComponent<Volume>();
    volume->profile->Add<Bloom>();
    post->volume.push_back(volume);
    dynamic = object->AddComponent<DinamicResolution>();
    world.Tick();
    EXPECT_FALSE(object->activeSelf()) << "dormant until the scene switches it on";
    object->SetActive(true);
    fps->SetEnabled(false);  // the test sets the frame rate
  }
  // Time adds up over successive calls in a test, so At(25, 4.9) followed by At(25, 0.2) checks
  // the state at 4.9 s and again at 5.1 s.
  void At(int framesPerSecond, double seconds) {
    fps->SetFramesPerSec(framesPerSecond);
    world.RunSeconds(seconds, 0.01);
  }
  GameTestWorld world;
  // Bound to the shared pipeline settings rather than a copy, so a test writes its starting values
  // here and reads back what the component changed.
  RenderPipelineSettings& p = RenderPipelineSettings::Current();
  GameObject* object;
  FPSCounter* fps;
  FpsLock* lock;
  PostProcessOptimizer* post;
  Volume* volume;
  DinamicResolution* dynamic;
};

// The two checks around five seconds fix the speed: 100 units of shadow distance are not yet gone
// at 4.9 s but are at 5.1 s, about 20 a second. The scale may only start down after that.
TEST_F(Adaptive, ALowFrameRateTakesTheShadowsFirstThenTheScaleToItsFloor) {
  p.shadowDistance = 100.0f;
  p.renderScale = 1.0f;
  At(25, 4.9);
  EXPECT_GT(p.shadowDistance, 0.0f);
  EXPECT_FLOAT_EQ(p.renderScale, 1.0f) << "the scale waits for the shadows";
  At(25, 0.2);
  EXPECT_FLOAT_EQ(p.shadowDistance, 0.0f);
  At(25, 0.2);
  EXPECT_LT(p.renderScale, 1.0f);
  At(25, 1.0);
  EXPECT_FLOAT_EQ(p.renderScale, dynamic->minRenderScale) << "never below its floor";
}

// The scale needs about three seconds for the 0.3 from 0.7 to 1.0, so it is short at 2.9 s and
// full at 3.1 s. The shadows may already have grown during the last tenth of a second, which the
// 0.3 tolerance allows for.
TEST_F(Adaptive, AHighFrameRateGivesTheScaleBackSlowlyThenTheShadows) {
  p.shadowDistance = 0.0f;
  p.renderScale = 0.7f;
  At(60, 2.9);
  EXPECT_LT(p.renderScale, 1.0f);
  EXPECT_FLOAT_EQ(p.shadowDistance, 0.0f);
  At(60, 0.2);
  EXPECT_FLOAT_EQ(p.renderScale, 1.0f);
  At(60, 10.0);
  EXPECT_NEAR(p.shadowDistance, 10.0f, 0.3f) << "one unit a second";
  At(60, 200.0);
  EXPECT_FLOAT_EQ(p.shadowDistance, dynamic->maxShadowDistance);
}

// 40 frames a second calls for neither less nor more. The rates of 10 and 90 would each cause a
// change if time were running, so they show that the pause alone holds the values.
TEST_F(Adaptive, BetweenThresholdsAndWhilePausedNothingMoves) {
  p.shadowDistance = 50.0f;
  p.renderScale = 0.8f;
  At(40, 2.0);
  EXPECT_FLOAT_EQ(p.shadowDistance, 50.0f);
  EXPECT_FLOAT_EQ(p.renderScale, 0.8f);
  Time::SetTimeScale(0.0f);
  At(10, 2.0);
  At(90, 2.0);
  EXPECT_FLOAT_EQ(p.shadowDistance, 50.0f);
  EXPECT_FLOAT_EQ(p.renderScale, 0.8f);
}

TEST_F(Adaptive, FiveSecondsAtTheFloorSwitchTheCapsOnAndTheBloomOff) {
  p.shadowDistance = 0.0f;
  p.renderScale = 0.7f;
  At(40, 4.9);
  EXPECT_FALSE(lock->enabled());
  EXPECT_TRUE(volume->profile->IsActive<Bloom>());
  At(40, 0.2);
  EXPECT_TRUE(lock->enabled());
  EXPECT_FALSE(volume->profile->IsActive<Bloom>());
}

// The cap is chosen before the component is enabled, and the frame rate has no target until the
// delay is over: still none at 0.9 s, 60 at 1.1 s.
TEST(FpsLock, AppliesEachCapItIsGivenASecondAfterItIsEnabled) {
  GameTestWorld w;
  auto* lock = GameObject::Create("Lock")->AddComponent<FpsLock>();
  EXPECT_FALSE(lock->enabled()) << "dormant from the start";
  lock->sixty = true;
  lock->SetEnabled(true);
  w.RunSeconds(0.9);
  EXPECT_EQ(FrameRate::targetFrameRate(), FrameRate::kNoTarget);
  w.RunSeconds(0.2);
  EXPECT_EQ(FrameRate::targetFrameRate(), 60);
  EXPECT_EQ(FrameRate::vSyncCount(), 0);
  // A target frame rate without vertical sync paces the frames.
  EXPECT_NEAR(FrameRate::WaitAfterFrame(0.010), 1.0 / 60.0 - 0.010, 1e-9);
  // A frame of 0.020 s has already overrun the 0.0167 s that 60 frames a second allow, so the wait
  // stops at zero instead of going negative.
  EXPECT_EQ(FrameRate::WaitAfterFrame(0.020), 0.0);
}

}  // namespace
}  // namespace fw::game
