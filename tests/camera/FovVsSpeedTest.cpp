#include "camera/FovVsSpeed.h"

#include <gtest/gtest.h>

#include "LevelStandIn.h"
#include "platform/render/Camera.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

TEST(FovVsSpeed, EasesTheViewToTheSpeedOrToNinetyOnNitro) {
  struct Case {
    float speed;
    bool nitro;
    float curveFov;  ///< the speed's own field of view
    float settled;   ///< where the camera's view ends up
  } cases[] = {
      {0, false, 50, 50},  {20, false, 65, 65}, {40, false, 80, 80},
      {70, false, 80, 80}, {0, true, 50, 90},   {40, true, 80, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << (c.nitro ? ", nitro" : ""));
    LevelStandIn level;
    level.PlaceCar({0, 1, 0}, {c.speed, 0, 0});
    level.level->nitro = c.nitro;
    GameObject* view = GameObject::Create("MainCamera");
    level.level->mainCamera = view->AddComponent<Camera>();
    auto* fov = view->AddComponent<FovVsSpeed>();
    level.Run(1);
    const float afterOneFrame = level.level->mainCamera->fieldOfView;
    // One frame closes a frame's time of the gap from the camera's 60 degrees.
    EXPECT_NEAR(afterOneFrame, 60 + (c.settled - 60) / 60.0f, 1e-3f);
    level.Seconds(12);
    EXPECT_NEAR(fov->fieldOfView, c.curveFov, 1e-3f);
    EXPECT_NEAR(level.level->mainCamera->fieldOfView, c.settled, 1e-2f);
  }
}

}  // namespace
}  // namespace fw::game
