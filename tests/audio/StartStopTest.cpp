#include "audio/StartStop.h"

#include <gtest/gtest.h>

#include "../camera/LevelStandIn.h"
#include "MusicObject.h"
#include "platform/math/Quaternion.h"

namespace fw::game {
namespace {

using testing::AddMusicObject;
using testing::LevelStandIn;
using testing::MusicObject;

// The car's own freezes that keep it in the side-view plane.
constexpr uint32_t kInPlane = RigidbodyConstraints::FreezePositionZ |
                              RigidbodyConstraints::FreezeRotationX |
                              RigidbodyConstraints::FreezeRotationY;

// Frames in which the test sets the car rolling forward and kicks its nose up, as a bump
// would.
void Shove(LevelStandIn& level, int frames) {
  for (int i = 0; i < frames; ++i) {
    level.body->SetVelocity({6, level.body->velocity().y, 0});
    level.body->AddTorque({0, 0, 0.2f}, ForceMode::VelocityChange);
    level.Run(1);
  }
}

TEST(StartStop, HoldsTheCarUntilTheFirstInputThenLetsItGo) {
  LevelStandIn level;
  level.body->SetUseGravity(true);  // nothing under it: it falls
  level.body->SetConstraints(kInPlane);
  const Quaternion spawn = level.car->transform()->rotation();
  MusicObject m = AddMusicObject();

  Shove(level, 60);
  const Vector3 held = level.car->transform()->position();
  EXPECT_NEAR(held.x, 0, 1e-4f);  // does not roll
  EXPECT_LT(held.y, -1);          // but falls
  EXPECT_LT(Quaternion::Angle(level.car->transform()->rotation(), spawn), 0.01f);
  EXPECT_TRUE(m.hold->enabled());
  EXPECT_FALSE(m.hold->enableMusic);

  level.controller->speedInput = 4000;
  level.Run(3);
  EXPECT_TRUE(m.hold->enableMusic);
  EXPECT_FALSE(m.hold->enabled());
  EXPECT_EQ(level.body->constraints(), kInPlane);  // the plane is kept, the pitch is free

  Shove(level, 30);
  EXPECT_GT(level.car->transform()->position().x, 2);
  EXPECT_GT(Quaternion::Angle(level.car->transform()->rotation(), spawn), 10);
}

TEST(StartStop, WithoutAMusicObjectTheCarIsNotHeld) {
  LevelStandIn level;
  GameObject* go = GameObject::Create("Hold");
  auto* hold = go->AddComponent<StartStop>();
  level.Run(2);
  EXPECT_FALSE(hold->enabled());
  Shove(level, 30);
  EXPECT_GT(level.car->transform()->position().x, 2);
}

}  // namespace
}  // namespace fw::game
