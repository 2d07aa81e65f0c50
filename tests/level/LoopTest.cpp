// The vertical loop: a ball (standing in for the car, so tagged "Player" to be seen by the
// loop's zones) sent in fast enough goes round and comes out on the road beyond; one too
// slow falls back. The halves of the ring take turns being solid as it goes.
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

}  // namespace
}  // namespace fw::game::testing
