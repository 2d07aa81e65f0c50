// The vertical loop: a ball (tagged "Player", so the loop's zones see it as they see the car)
// sent in fast enough goes round and comes out on the road beyond, and one too slow falls
// back, as the halves of the ring take turns being solid; and the starter car, given a
// run-up, drives round it.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "platform/physics/SphereCollider.h"

namespace fw::game::testing {
namespace {

// Loop of radius 6 with 4 m of road each side: from x 20 to x 40, the ring's bottom at x 30.
constexpr std::string_view kLoopLevel = R"({"type": "road", "id": "in", "x": -10, "length": 30},
    {"type": "loop", "id": "loop", "radius": 6, "lead": 4},
    {"type": "road", "id": "out", "length": 60})";

Rigidbody* Ball(Vector3 at, float speed) {
  GameObject* ball = GameObject::Create("Ball");
  ball->SetTag("Player");
  ball->transform()->SetPosition(at);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(50);
  body->SetMaxAngularVelocity(200);
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  body->SetVelocity({speed, 0, 0});
  return body;
}

struct Path {
  float highest = -1e9f;
  float furthest = -1e9f;
};

Path Roll(LevelWorld& w, Rigidbody* ball, float seconds) {
  Path r;
  w.RunUntil(
      [&] {
        r.highest = std::max(r.highest, ball->position().y);
        r.furthest = std::max(r.furthest, ball->position().x);
        return false;
      },
      seconds);
  return r;
}

TEST(Loop, AFastCarGoesRoundAndOutTheOtherSide) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kLoopLevel)));
  w.PlaceCar({-5, 30, 0});  // the stand-in car waits out of the way
  w.body()->SetUseGravity(false);
  // Thrown in sliding, it settles to rolling at 5/7 of this before the ring.
  Rigidbody* ball = Ball({5, 0.5f, 0}, 28);
  const Path r = Roll(w, ball, 5.0f);
  EXPECT_GT(r.highest, 11.0f) << "over the top of the loop";
  EXPECT_GT(ball->position().x, 45.0f) << "out on the road beyond";
  EXPECT_NEAR(ball->position().y, 0.5f, 0.2f);
  EXPECT_GT(ball->velocity().x, 5.0f);
}

TEST(Loop, ASlowCarFallsBackInside) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kLoopLevel)));
  w.PlaceCar({-5, 30, 0});
  w.body()->SetUseGravity(false);
  Rigidbody* ball = Ball({5, 0.5f, 0}, 9);
  const Path r = Roll(w, ball, 4.0f);
  EXPECT_LT(r.highest, 11.0f);
  EXPECT_LT(r.furthest, 40.0f) << "it never got past the ring";
}

TEST(Loop, TheStarterCarDrivesRoundAtFullThrottle) {
  LevelWorld w("Diziveru");
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "run-up", "x": -20, "length": 220},
      {"type": "loop", "id": "loop", "radius": 7},
      {"type": "road", "id": "out", "length": 100})")));
  w.level()->TEST_RUN = true;
  float highest = 0;
  w.RunUntil(
      [&] {
        highest = std::max(highest, w.carRoot()->position().y);
        return w.carRoot()->position().x > 250.0f || w.GameOverShown();
      },
      30.0f);
  EXPECT_GT(highest, 12.0f) << "over the top";
  EXPECT_GT(w.carRoot()->position().x, 250.0f) << "and out beyond the loop";
  EXPECT_GT(w.carRoot()->up().y, 0.9f) << "on its wheels";
  EXPECT_FALSE(w.GameOverShown());
}

}  // namespace
}  // namespace fw::game::testing
