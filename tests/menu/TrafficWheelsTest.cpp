// The menu traffic's wheels: a steady spin, the left ones the other way about their own
// (half-turned) axles; they stop far from the player's car or when the car's wheels are gone;
// the road starts them again as the car comes back in; and the menu's road cars carry them.

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "game/GameTestWorld.h"
#include "menu/MenuTraffic.h"
#include "menu/TrafficWheels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace fw::game {
namespace {

constexpr float kDt = 0.02f;

struct TrafficCar {
  TrafficCar() {
    GameObject* car = GameObject::Create("Car");
    wheels = car->AddComponent<TrafficWheels>();
    for (float x : {-1.0f, 1.0f}) {
      GameObject* wheel = GameObject::Create("Wheel");
      wheel->transform()->SetParent(car->transform(), false);
      wheel->transform()->SetLocalPosition({x, 0, 0});
      (x < 0 ? wheels->leftWheels : wheels->rightWheels).push_back(wheel->transform());
    }
    player = GameObject::Create("Player")->transform();
    player->SetPosition({100, 0, 0});
    wheels->player = player;
  }
  TrafficWheels* wheels = nullptr;
  Transform* player = nullptr;
};

TEST(TrafficWheels, SpinSteadilyTheLeftOnesTheOtherWayAboutTheirOwnAxles) {
  GameTestWorld world;
  TrafficCar car;
  world.Run(10, kDt);
  const float turned = 10 * kDt * TrafficWheels::kSpin;  // 300 degrees
  EXPECT_NEAR(Quaternion::Angle(car.wheels->rightWheels[0]->localRotation(),
                                Quaternion::Euler(turned, 0, 0)),
              0, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(car.wheels->leftWheels[0]->localRotation(),
                                Quaternion::Euler(-turned, 0, 0)),
              0, 0.05f);
  EXPECT_NEAR(car.wheels->distance, 100.0f, 1e-3f);
}

TEST(TrafficWheels, StopFarOffOrWithoutWheelsAndTheRoadStartsThemAgain) {
  GameTestWorld world;
  {
    TrafficCar car;
    car.player->SetPosition({150.5f, 0, 0});
    world.Run(1, kDt);
    EXPECT_FALSE(car.wheels->enabled());
    EXPECT_EQ(car.wheels->rightWheels[0]->localRotation(), Quaternion::identity());
  }
  {
    TrafficCar car;
    car.wheels->leftWheels[0]->gameObject()->SetActive(false);
    world.Run(1, kDt);
    EXPECT_FALSE(car.wheels->enabled());
  }
  // The road: a car leaving one end comes in at the other with its wheels going.
  TrafficCar car;
  GameObject* road = GameObject::Create("Traffic");
  auto* traffic = road->AddComponent<MenuTraffic>();
  traffic->minX = -10;
  traffic->maxX = 10;
  traffic->speeds = {50};
  car.wheels->transform()->SetParent(road->transform(), false);
  car.wheels->SetEnabled(false);
  world.Run(5, kDt);  // 5 m along, not yet at the end
  EXPECT_FALSE(car.wheels->enabled());
  world.Run(6, kDt);  // past the end and back in
  EXPECT_TRUE(car.wheels->enabled());
}

TEST(TrafficWheels, TheMenusRoadCarsCarryThem) {
  testing::MenuWorld world;
  world.OpenMenu();
  auto* road = GameObject::Find("Traffic");
  ASSERT_TRUE(road);
  const auto all = road->GetComponentsInChildren<TrafficWheels>(true);
  ASSERT_EQ(all.size(), road->GetComponent<MenuTraffic>()->speeds.size());
  for (const TrafficWheels* wheels : all) {
    EXPECT_EQ(wheels->leftWheels.size(), 2u);
    EXPECT_EQ(wheels->rightWheels.size(), 2u);
  }
}

}  // namespace
}  // namespace fw::game
