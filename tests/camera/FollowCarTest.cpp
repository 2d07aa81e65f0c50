/*
 * Checks where FollowCar places its object under different flag settings. LevelStandIn supplies
 * the car, a second object serves as the alternative leader, and each test sets the flags before
 * running a frame, then compares the resulting position. The last two tests run further frames,
 * because there the result depends on earlier ones.
 */
#include "camera/FollowCar.h"

#include <gtest/gtest.h>

#include "LevelStandIn.h"
#include "platform/math/Quaternion.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

// The three positions differ on every axis, so each coordinate of a result shows whether it came
// from the car, the object itself or the leader.
constexpr Vector3 kCar = {12, 3, 4};
constexpr Vector3 kOwn = {1, 1, 1};
constexpr Vector3 kLeader = {7, 8, 9};

TEST(FollowCar, TheFirstRuleThatAppliesPlacesTheObject) {
  struct Case {
    const char* name;
    // Runs on a component with default flags, where isRotate is on and outranks the position
    // rules. That is why every case but the first turns it off.
    void (*configure)(FollowCar&);
    Vector3 expected;
    bool turned;  ///< takes the car's rotation
  } cases[] = {
      {"rotation only", [](FollowCar&) {}, kOwn, true},
      {"the car", [](FollowCar& f) { f.isRotate = false; }, kCar, false},
      {"another object", [](FollowCar& f) { f.isRotate = false, f.isFollowCar = false; }, kLeader,
       false},
      {"the car's ground track",
       [](FollowCar& f) { f.isRotate = false, f.splineTest = true; },
       {kCar.x, kOwn.y, kCar.z},
       false},
      {"the car's height",
       [](FollowCar& f) { f.isRotate = false, f.followOnlyY = true, f.Yoffset = 2; },
       {kOwn.x, kCar.y + 2, kOwn.z},
       false},
      {"not below the minimum",
       [](FollowCar& f) {
         // The car's height of 3 is under the minimum of 4, so the object keeps its own height of
         // 1; it is not lifted to 4.
         f.isRotate = false, f.followOnlyY = true, f.minimumHeight = true, f.minHeight = 4;
       },
       kOwn, false},
      {"menu: the car's depth",
       [](FollowCar& f) { f.isRotate = false, f.menu = true, f.splineTest = true; },
       {kOwn.x, kOwn.y, kCar.z},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStandIn level;
    level.PlaceCar(kCar);
    GameObject* leader = GameObject::Create("Leader");
    leader->transform()->SetPosition(kLeader);
    GameObject* go = GameObject::Create("Follower");
    go->transform()->SetPosition(kOwn);
    auto* follower = go->AddComponent<FollowCar>();
    // Set in every case, so "the car" also shows that a leader is ignored while isFollowCar keeps
    // its default.
    follower->follow = leader->transform();
    c.configure(*follower);
    level.Run(1);
    EXPECT_LT((go->transform()->position() - c.expected).magnitude(), 1e-4f);
    const Quaternion wanted = c.turned ? level.car->transform()->rotation() : Quaternion();
    EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), wanted), 0.01f);
  }
}

TEST(FollowCar, HeightLerpJumpsAlongAndGlidesUp) {
  LevelStandIn level;
  GameObject* leader = GameObject::Create("Leader");
  leader->transform()->SetPosition(kLeader);
  GameObject* go = GameObject::Create("Follower");
  go->transform()->SetPosition(kOwn);
  auto* follower = go->AddComponent<FollowCar>();
  follower->isRotate = false;
  follower->isHeightLerp = true;
  follower->follow = leader->transform();
  level.Run(1);
  const Vector3 first = go->transform()->position();
  EXPECT_GT(first.y, kOwn.y);
  // After one frame the height must lie strictly between 1 and 7, on its way to the leader's 8: it
  // has started to move but has not jumped.
  EXPECT_LT(first.y, kLeader.y - 1);
  level.Seconds(10);
  EXPECT_LT((go->transform()->position() - kLeader).magnitude(), 0.01f);
}

TEST(FollowCar, MenuCameraOnlyEverMovesForwardWithTheCar) {
  LevelStandIn level;
  level.PlaceCar({0, 0, 0});
  GameObject* go = GameObject::Create("MenuCamera");
  go->transform()->SetPosition({2, 3, -5});
  auto* follower = go->AddComponent<FollowCar>();
  follower->isRotate = false;
  follower->menu = true;
  level.Run(1);
  EXPECT_EQ(go->transform()->position(), Vector3(2, 3, 0));  // the car starts ahead of posZ
  level.PlaceCar({0, 0, 10});
  level.Run(1);
  EXPECT_EQ(go->transform()->position(), Vector3(2, 3, 10));
  level.PlaceCar({0, 0, 6});
  level.Run(1);
  // The car has gone back to 6, but posZ still holds 10, the furthest depth reached, so the object
  // does not follow it back.
  EXPECT_EQ(go->transform()->position(), Vector3(2, 3, 10));
  EXPECT_EQ(follower->posZ, 10);
}

}  // namespace
}  // namespace fw::game
