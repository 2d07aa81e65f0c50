// The level's shake starters: what each one shakes, and how often.
#include <gtest/gtest.h>

#include "LevelStandIn.h"
#include "camera/BigShake.h"
#include "camera/Shake.h"
#include "camera/ShakeTrigger.h"
#include "platform/services/CameraShake.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

class ShakeStarters : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* view = GameObject::Create("MainCamera");
    shaker = view->AddComponent<CameraShaker>();
    level.PlaceCar({-50, 1, 0});
  }

  // A trigger box across the track from x = 25 to x = 35.
  template <class T>
  T* Zone() {
    GameObject* zone = GameObject::Create("ShakeZone");
    zone->transform()->SetPosition({30, 0, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({10, 20, 20});
    box->SetIsTrigger(true);
    return zone->AddComponent<T>();
  }

  // A loose crate dropped into the zone.
  void DropProp() {
    GameObject* crate = GameObject::Create("Crate");
    crate->SetTag("props");
    crate->transform()->SetPosition({30, 1, 0});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    level.Run(3);
  }

  // Runs `seconds`, counting the shakes started meanwhile (a shake ends after its fades).
  void Watch(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      const size_t before = shaker->shakes().size();
      level.Run(1);
      const size_t after = shaker->shakes().size();
      if (after > before) {
        started += static_cast<int>(after - before);
        last = shaker->shakes().back();
      }
    }
  }

  // The car driven from x = 0 through the zone and 20 m past it.
  void DriveThrough() {
    level.PlaceCar({0, 1, 0}, {30, 0, 0});
    Watch(2.0);
  }

  LevelStandIn level;
  CameraShaker* shaker = nullptr;
  int started = 0;
  CameraShakeInstance last = CameraShakeInstance::Once(0, 0, 0, 0, 0);
};

TEST_F(ShakeStarters, AShakeZoneShakesOnceForTheCarAndAPropSpendsIt) {
  ShakeTrigger* zone = Zone<ShakeTrigger>();
  DriveThrough();
  ASSERT_EQ(started, 1);
  EXPECT_EQ(last.magnitude, 10.0f);
  EXPECT_EQ(last.roughness, 10.0f);
  EXPECT_TRUE(zone->finish);
  DriveThrough();
  EXPECT_EQ(started, 1) << "spent: no second shake";
}

TEST_F(ShakeStarters, APropEnteringFirstLeavesTheCarNoShake) {
  ShakeTrigger* zone = Zone<ShakeTrigger>();
  DropProp();
  EXPECT_TRUE(zone->finish);
  DriveThrough();
  EXPECT_EQ(started, 0);
}

TEST_F(ShakeStarters, AShakeObjectShakesEveryTimeItIsSwitchedOn) {
  GameObject* thump = GameObject::Create("Thump");
  thump->SetActive(false);
  thump->AddComponent<Shake>();
  for (int i = 0; i < 2; ++i) {
    const size_t before = shaker->shakes().size();
    thump->SetActive(true);  // shakes at once
    ASSERT_EQ(shaker->shakes().size(), before + 1);
    EXPECT_EQ(shaker->shakes().back().magnitude, 4.0f);
    Watch(0.1);
    thump->SetActive(false);
    Watch(0.1);
  }
  EXPECT_EQ(started, 0) << "nothing more while it stays on or off";
}

TEST_F(ShakeStarters, ABigShakeFiresOnceWhenTheCarComesNearOrEntersTheVolcano) {
  struct Case {
    bool volcano;
    float magnitude;
  };
  for (const Case c : {Case{false, 5.0f}, Case{true, 20.0f}}) {
    SCOPED_TRACE(c.volcano ? "volcano" : "nearby");
    BigShake* big = Zone<BigShake>();
    big->volcano = c.volcano;
    big->transform()->SetPosition({130, 0, 0});  // the car starts 180 m away
    started = 0;
    Watch(0.1);
    EXPECT_EQ(started, 0) << "too far";
    for (int pass = 0; pass < 2; ++pass) {
      level.PlaceCar({60, 1, 0}, {30, 0, 0});  // 70 m away, then through the zone
      Watch(4.0);
    }
    EXPECT_TRUE(big->shakeInProgress);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(last.magnitude, c.magnitude);
    Destroy(big->gameObject());
    level.PlaceCar({-50, 1, 0});
  }
}

}  // namespace
}  // namespace fw::game
