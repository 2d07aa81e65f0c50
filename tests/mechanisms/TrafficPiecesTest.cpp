// The road traffic as the level format builds it: the traffic road's cars drive their lanes
// and come round out of the tunnels, the one in the car's way crashes when it is run into
// while the far lane's pass by, and the police car is crushed where it stands when it is
// landed on, but not by a nudge from behind unless it is a road car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MechanismWorld.h"
#include "mechanisms/SimpleMove.h"
#include "mechanisms/TrafficLane.h"

namespace fw::game::testing {
namespace {

std::vector<SimpleMove*> LaneCars(const std::string& lane) {
  std::vector<SimpleMove*> cars;
  GameObject* go = GameObject::Find(lane);
  if (!go) return cars;
  for (const Ref<SimpleMove>& car : go->GetComponent<TrafficLane>()->cars)
    cars.push_back(car.get());
  return cars;
}

// A road from -20, the traffic road from 20 to 100 (tunnels to 30 and from 90), more road.
void LoadTraffic(LevelWorld& w, const std::string& traffic) {
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "r0", "x": -20, "length": 40}, )" +
                               traffic + R"(, {"type": "road", "id": "r1", "length": 60})")));
}

TEST(TrafficPieces, TheTrafficRoadsCarsDriveTheirLanesAndComeRound) {
  LevelWorld w;
  LoadTraffic(w, R"({"type": "traffic", "id": "town"})");
  w.PlaceCar({-10, 0.8f, 0});
  const std::vector<SimpleMove*> own = LaneCars("town lane");
  const std::vector<SimpleMove*> far = LaneCars("town far lane");
  ASSERT_EQ(own.size(), 3u);
  ASSERT_EQ(far.size(), 4u);
  for (SimpleMove* car : own) {
    EXPECT_EQ(car->gameObject()->tag(), "traffic");
    EXPECT_TRUE(car->roadCar);
    EXPECT_TRUE(car->ExplosionEvent);
    EXPECT_NEAR(car->transform()->position().z, 0.0f, 1e-4f) << "in the car's lane";
  }
  for (SimpleMove* car : far)
    EXPECT_GT(car->transform()->position().z, 2.0f) << "beside the car's lane";
  const float ownFrom = own[1]->transform()->position().x;
  const float farFrom = far[1]->transform()->position().x;
  w.Seconds(1.0f);
  EXPECT_NEAR(own[1]->transform()->position().x - ownFrom, 8.0f, 0.3f) << "8 m/s along";
  EXPECT_NEAR(far[1]->transform()->position().x - farFrom, -12.0f, 0.3f) << "12 m/s back";
  // Long after every car has driven its lane many times over, each is still on its stretch
  // between the tunnels' middles, none has crashed and none has gone.
  w.Seconds(40.0f);
  for (const auto& lane : {own, far}) {
    for (SimpleMove* car : lane) {
      const float x = car->transform()->position().x;
      EXPECT_GE(x, 25.0f - 0.5f);
      EXPECT_LE(x, 95.0f + 0.5f);
      EXPECT_FALSE(car->exploded);
    }
  }
}

TEST(TrafficPieces, NoCarComesOutOfTheTunnelOntoTheCar) {
  LevelWorld w;
  LoadTraffic(w, R"({"type": "traffic", "id": "town", "cars": 4, "speed": 10, "farCars": 0,
      "phase": 0.5})");
  std::vector<Ref<SimpleMove>> own;
  for (SimpleMove* car : LaneCars("town lane"))
    own.push_back(car);
  ASSERT_EQ(own.size(), 4u);
  // The car stands in the entry tunnel, where the lane's cars come round; the nearest starts
  // 12 m ahead of it and drives away.
  w.PlaceCar({22, 0.8f, 0});
  float nearest = 1e9f;
  w.RunUntil(
      [&] {
        for (const Ref<SimpleMove>& car : own) {
          if (!car) continue;
          const float d = car->transform()->position().x - w.body()->position().x;
          nearest = std::min(nearest, std::abs(d));
        }
        return false;
      },
      20.0f);
  EXPECT_GT(nearest, 8.0f) << "they wait in the far tunnel while the car is there";
  for (const Ref<SimpleMove>& car : own) {
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->exploded);
  }
  // Once it has gone on, they come round again.
  w.PlaceCar({-15, 0.8f, 0});
  w.Seconds(2.0f);
  int inTheStreet = 0;
  for (const Ref<SimpleMove>& car : own) {
    const float x = car->transform()->position().x;
    if (x > 30.0f && x < 90.0f) ++inTheStreet;
  }
  EXPECT_GE(inTheStreet, 1);
}

TEST(TrafficPieces, TheCarInTheWayCrashesWhenRunIntoAndTheFarLanePassesBy) {
  LevelWorld w;
  LoadTraffic(w, R"({"type": "traffic", "id": "town", "cars": 1, "farCars": 2})");
  const std::vector<SimpleMove*> own = LaneCars("town lane");
  const std::vector<SimpleMove*> far = LaneCars("town far lane");
  ASSERT_EQ(own.size(), 1u);
  const Ref<GameObject> victim = own[0]->gameObject();
  const Ref<GameObject> wheels = own[0]->coll;
  // The car stands in the lane 15 m ahead of the traffic car, in the far lane's way too.
  w.PlaceCar({own[0]->transform()->position().x + 15.0f, 0.8f, 0});
  w.Seconds(3.0f);
  ASSERT_TRUE(victim);
  EXPECT_TRUE(own[0]->exploded);
  EXPECT_FALSE(own[0]->mesh->activeSelf()) << "the car as it drove is gone";
  for (const Ref<GameObject>& shown : own[0]->particles)
    EXPECT_TRUE(shown->activeSelf()) << "the burnt shell and the fireball";
  ASSERT_TRUE(wheels);
  EXPECT_TRUE(wheels->activeSelf());
  EXPECT_EQ(wheels->transform()->parent(), nullptr) << "its wheels are let go";
  for (SimpleMove* car : far)
    EXPECT_FALSE(car->exploded);
  w.Seconds(6.5f);  // it met the car about 1.9 s in
  EXPECT_FALSE(victim) << "gone 7 s after the crash";
  EXPECT_FALSE(wheels);
}

struct PoliceCase {
  const char* name;
  const char* piece;
  Vector3 place, velocity;  // where the car comes from, relative to the police car at x 30
  bool crushed;             // the police crash: flat where it stands
  bool thrown;              // the road crash: its body let go, the car taken away later
};

class PoliceCar : public ::testing::TestWithParam<PoliceCase> {};

TEST_P(PoliceCar, IsCrushedWhereItStandsWhenLandedOn) {
  const PoliceCase c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(std::string(R"({"type": "road", "id": "r0", "x": -20, "length": 100},
      )") + c.piece)));
  GameObject* police = GameObject::Find("police");
  ASSERT_NE(police, nullptr);
  auto* move = police->GetComponent<SimpleMove>();
  const Ref<GameObject> ref = police;
  w.Seconds(0.5f);
  const Vector3 at = police->transform()->position();
  EXPECT_NEAR(at.x, 30.0f, 1e-3f) << "it stands";
  w.PlaceCar(at + c.place, c.velocity);
  w.Seconds(1.5f);
  ASSERT_TRUE(ref);
  const bool wrecked = c.crushed || c.thrown;
  EXPECT_EQ(!move->mesh->activeSelf(), wrecked);
  EXPECT_EQ(move->coll->activeSelf(), wrecked) << "the wreck shows";
  EXPECT_EQ(move->policeMeshColl->enabled(), c.crushed) << "and its flat solid";
  EXPECT_EQ(move->policeBoxColl->enabled(), !c.crushed);
  EXPECT_EQ(move->exploded, c.thrown);
  w.Seconds(8.0f);
  EXPECT_EQ(static_cast<bool>(ref), !c.thrown) << "a police wreck stays";
  if (c.crushed && !c.thrown) {
    EXPECT_NEAR((police->transform()->position() - at).magnitude(), 0.0f, 1e-3f)
        << "crushed where it stood";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Landings, PoliceCar,
    ::testing::Values(
        PoliceCase{"LandedOn",
                   R"({"type": "police", "id": "police", "x": 30, "travel": 0})",
                   {0, 3.5f, 0},
                   {0, -2, 0},
                   true,
                   false},
        PoliceCase{"NudgedFromBehind",
                   R"({"type": "police", "id": "police", "x": 30, "travel": 0})",
                   {-4.5f, 0.8f, 0},
                   {3, 0, 0},
                   false,
                   false},
        PoliceCase{"LandedOnAsARoadCar",
                   R"({"type": "police", "id": "police", "x": 30, "travel": 0, "roadCar": true})",
                   {0, 3.5f, 0}, {0, -2, 0}, true, true},
        PoliceCase{"RunIntoAsARoadCar",
                   R"({"type": "police", "id": "police", "x": 30, "travel": 0, "roadCar": true})",
                   {-4.5f, 0.8f, 0},
                   {3, 0, 0},
                   false,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrafficPieces, ThePoliceCarDrivesItsStretchAndStands) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "r0", "x": -20, "length": 100},
      {"type": "police", "id": "police", "x": 10, "speed": 5, "travel": 20})")));
  w.PlaceCar({-15, 0.8f, 0});
  GameObject* police = GameObject::Find("police");
  w.Seconds(2.0f);
  EXPECT_NEAR(police->transform()->position().x, 20.0f, 0.3f);
  w.Seconds(5.0f);
  EXPECT_NEAR(police->transform()->position().x, 30.0f, 1e-3f);
  EXPECT_FALSE(police->GetComponent<SimpleMove>()->exploded);
}

}  // namespace
}  // namespace fw::game::testing
