// Nitro and drift on the test road. The nitro: a pickup lifts the speed cap to 100 at once,
// pushes the car only while it touches the ground, and once the burn is over the cap falls
// back to 40 at 30 m/s per second; a pickup is taken again after its burn unless it is a
// one-time one. The drift: inside a zone, fast and under throttle, the body node yaws to the
// zone's angle; anything else straightens it, and a finish zone ignores a slow car.

#include <gtest/gtest.h>

#include <cmath>

#include "CarWorld.h"
#include "input/RumbleManager.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/DriftTrigger.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/Nitro.h"
#include "vehicle/NitroFire.h"
#include "vehicle/NitroSystem.h"

namespace fw::game::testing {
namespace {

Keyboard& Keys() {
  return InputSystem::Main().keyboardDevice();
}

class NitroTest : public ::testing::Test {
 protected:
  NitroTest() {
    system = GameObject::Create("NitroSystem")->AddComponent<NitroSystem>();
    w.level->nitroSystem = system;
  }
  ~NitroTest() override { Keys().SetKey(Key::W, false); }

  /// A pickup as the nitro piece makes it: its can under it, the Nitro off until fired.
  Nitro* Pickup(float power, float seconds, bool once) {
    GameObject* pickup = GameObject::Create("Nitro");
    pickup->SetActive(false);
    can = GameObject::Create("Can");
    can->transform()->SetParent(pickup->transform(), false);
    auto* nitro = pickup->AddComponent<Nitro>();
    nitro->nitroPower = power;
    nitro->ForceTimer = seconds;
    nitro->notRepeat = once;
    nitro->nitroAni = can;
    nitro->SetEnabled(false);
    fire = pickup->AddComponent<NitroFire>();
    fire->nitro = nitro;
    pickup->SetActive(true);
    return nitro;
  }
  /// The car's body driving into the pickup's zone.
  void DriveIn() { fire->OnTriggerEnter(*w.root()->GetComponent<Collider>()); }
  float cap() const { return w.level->maxVelocity->maxVelocity; }
  float forward() const { return w.body()->velocity().x; }

  CarWorld w;
  NitroSystem* system = nullptr;
  NitroFire* fire = nullptr;
  GameObject* can = nullptr;
};

TEST_F(NitroTest, TheCapRisesToAHundredAndFallsBackToFortyAtThirtyPerSecond) {
  Pickup(0.0f, 1.0f, false);
  w.Steps(5);
  DriveIn();
  EXPECT_EQ(cap(), NitroSystem::kNitroCap) << "at once";
  EXPECT_TRUE(w.level->nitro);
  int burning = 0;
  while (w.level->nitro && burning < 1000) {
    EXPECT_EQ(cap(), NitroSystem::kNitroCap);
    w.Steps(1);
    ++burning;
  }
  EXPECT_NEAR(burning * kStep, 1.0f + kStep, 1.5f * kStep) << "ends the frame after it runs out";
  // The frame that ends it already takes the first 0.3 off.
  EXPECT_NEAR(cap(), NitroSystem::kNitroCap - NitroSystem::kCapFall * kStep, 1e-3f);
  for (int i = 1; cap() > NitroSystem::kNormalCap; ++i) {
    const float before = cap();
    w.Steps(1);
    EXPECT_NEAR(before - cap(), std::min(NitroSystem::kCapFall * kStep, before - 40.0f), 1e-3f)
        << "step " << i;
    ASSERT_LT(i, 300) << "within two seconds";
  }
  w.Seconds(1.0f);
  EXPECT_EQ(cap(), NitroSystem::kNormalCap) << "and stays there";
}

TEST_F(NitroTest, TheCarIsPushedOnlyWhileItTouchesTheGround) {
  Pickup(20.0f, 5.0f, false);
  w.Steps(20);
  // Up in the air, well clear of the road: the cap lifts, the push waits.
  w.root()->SetPosition({0, 60, 0});
  w.body()->SetVelocity({10, 0, 0});
  w.Steps(2);
  ASSERT_FALSE(w.car()->grounded);
  DriveIn();
  const float before = forward();
  w.Seconds(0.5f);
  ASSERT_FALSE(w.car()->grounded);
  EXPECT_EQ(cap(), NitroSystem::kNitroCap);
  EXPECT_NEAR(forward(), before, 0.6f) << "no push in the air";
  // Down on the road with no throttle, where the car would brake itself to a stop: the push
  // (20 m/s a second) still gains it speed.
  for (int i = 0; i < 600 && !w.car()->grounded; ++i)
    w.Steps(1);
  ASSERT_TRUE(w.car()->grounded);
  w.Seconds(0.5f);
  const float landed = forward();
  w.Seconds(1.0f);
  EXPECT_GT(forward() - landed, 5.0f);
}

TEST_F(NitroTest, APickupComesBackAfterItsBurnUnlessItIsTakenOnce) {
  for (const bool once : {false, true}) {
    Nitro* nitro = Pickup(0.0f, 0.5f, once);
    DriveIn();
    EXPECT_FALSE(can->activeInHierarchy()) << "the can is gone while it burns";
    w.Seconds(0.7f);
    EXPECT_EQ(nitro->gameObject()->activeSelf(), !once);
    if (!once) {
      EXPECT_TRUE(can->activeSelf()) << "back to be taken again";
      EXPECT_FALSE(nitro->enabled());
      // Taken again in the ending phase: the burn starts over.
      DriveIn();
      EXPECT_EQ(cap(), NitroSystem::kNitroCap);
      EXPECT_FLOAT_EQ(system->nitroTimer, 0.5f);
    }
    w.Seconds(3.0f);
  }
}

// The pad rumbles for the whole burn of a pickup.
TEST_F(NitroTest, APickupRumblesForItsBurn) {
  class Pad : public HapticsDevice {
   public:
    bool canVibrate() const override { return true; }
    bool platformSupported() const override { return true; }
    bool meetsAdvancedRequirements() const override { return true; }
    void SetOutputEnabled(bool) override {}
    void Play(const HapticRequest& request) override { seconds = request.seconds; }
    void Stop() override {}
    float seconds = 0.0f;
  };
  auto owned = std::make_unique<Pad>();
  Pad* pad = owned.get();
  Haptics::Main().SetDevice(std::move(owned));
  auto* rumble = GameObject::Create("RumbleManager")->AddComponent<RumbleManager>();
  Pickup(0.0f, 2.5f, true);
  DriveIn();
  EXPECT_TRUE(rumble->nitroIsActive);
  EXPECT_FLOAT_EQ(rumble->nitro_vibro_duration, 2.5f);
  EXPECT_FLOAT_EQ(pad->seconds, 2.5f);
}

class DriftTest : public ::testing::Test {
 protected:
  ~DriftTest() override { Keys().SetKey(Key::W, false); }

  DriftTrigger* Zone(float angle, bool finish) {
    auto* zone = GameObject::Create("Drift")->AddComponent<DriftTrigger>();
    zone->angle = angle;
    zone->finish = finish;
    return zone;
  }
  Collider& body() const { return *w.root()->GetComponent<Collider>(); }
  float yaw() const {
    const float y = w.level->driftSystem->wallRunner->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
  }

  CarWorld w;
};

TEST_F(DriftTest, FastUnderThrottleTheBodyYawsToTheZoneAndStraightensWhenLetGo) {
  DriftTrigger* zone = Zone(30.0f, false);
  Keys().SetKey(Key::W, true);
  w.Seconds(1.0f);
  zone->OnTriggerEnter(body());
  EXPECT_EQ(w.level->frontWheelSteerAngle, 30.0f);
  // Below 15 m/s the zone is no slide yet.
  w.Steps(3);
  EXPECT_EQ(w.level->frontWheelSteerAngle, 0.0f);
  EXPECT_NEAR(yaw(), 0.0f, 0.01f);
  // Fast enough: the angle the zone gave comes back with the next entry and holds.
  while (w.level->magnitude < 20.0f)
    w.Steps(1);
  zone->OnTriggerExit(body());
  zone->OnTriggerEnter(body());
  w.Seconds(3.0f);
  EXPECT_NEAR(yaw(), 30.0f, 3.0f);
  EXPECT_EQ(w.level->frontWheelSteerAngle, 30.0f);
  EXPECT_NEAR(w.level->realDrift, 30.0f, 3.0f);
  // Throttle off: the tyres straighten at once, the body eases back to exactly 0.
  Keys().SetKey(Key::W, false);
  w.Steps(1);
  EXPECT_EQ(w.level->frontWheelSteerAngle, 0.0f);
  w.Seconds(6.0f);
  EXPECT_EQ(yaw(), 0.0f);
  EXPECT_EQ(w.level->realDrift, 0.0f);
}

TEST_F(DriftTest, AFinishZoneTakesOnlyACarAtThirtyOrMore) {
  DriftTrigger* zone = Zone(25.0f, true);
  w.body()->SetVelocity({29, 0, 0});
  zone->OnTriggerEnter(body());
  EXPECT_FALSE(w.level->driftSystem->isDrift);
  EXPECT_EQ(w.level->frontWheelSteerAngle, 0.0f);
  zone->OnTriggerExit(body());
  w.body()->SetVelocity({31, 0, 0});
  zone->OnTriggerEnter(body());
  EXPECT_TRUE(w.level->driftSystem->isDrift);
  EXPECT_TRUE(w.level->driftSystem->finish);
  // The last slide keeps the tyres turned whatever the throttle does.
  w.Steps(2);
  EXPECT_EQ(w.level->frontWheelSteerAngle, DriftSystem::kFinishSteer);
}

}  // namespace
}  // namespace fw::game::testing
