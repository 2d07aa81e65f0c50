/*
 * Checks that a camera shows the same width on every screen shape, or blends back towards its own
 * view, for perspective and orthographic cameras alike. Each test builds cameras with MakeCamera,
 * changes their aspect and ticks the world so that the component refits the view. Across then
 * measures the width, or the test reads the view value directly.
 */
#include "camera/CameraConstantWidth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/GameTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace fw::game {
namespace {

// What a camera shows across: the horizontal angle of a perspective view (degrees), or the
// half width of an orthographic one (metres).
float Across(const Camera& camera, float aspect) {
  if (camera.orthographic) return camera.orthographicSize * aspect;
  // The field of view is vertical, so its half-angle tangent is scaled by the aspect: 60 degrees
  // at 720/1280 gives about 36 degrees across. The orthographic size of 8 gives 4.5 metres.
  return 2 * std::atan(std::tan(camera.fieldOfView * Mathf::Deg2Rad / 2) * aspect) * Mathf::Rad2Deg;
}

struct Rig {
  Camera* camera;
  CameraConstantWidth* fit;
};

Rig MakeCamera(bool orthographic, float widthOrHeight) {
  GameObject* go = GameObject::Create("Camera");
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = orthographic;
  camera->fieldOfView = 60;
  camera->orthographicSize = 8;
  camera->SetAspect(720.0f / 1280.0f);
  auto* fit = go->AddComponent<CameraConstantWidth>();
  fit->WidthOrHeight = widthOrHeight;
  return {camera, fit};
}

constexpr float kAspects[] = {9.0f / 21, 720.0f / 1280, 3.0f / 4, 1.0f, 16.0f / 9, 21.0f / 9};

TEST(CameraConstantWidth, KeepsTheReferenceScreensWidthOnEveryShape) {
  for (bool orthographic : {false, true}) {
    GameTestWorld world;
    Rig rig = MakeCamera(orthographic, 0);
    world.Tick();
    const float reference = Across(*rig.camera, 720.0f / 1280);
    // One camera goes through all the shapes in turn, so a fit based on the previous result
    // instead of the original view would drift.
    for (float aspect : kAspects) {
      SCOPED_TRACE(::testing::Message()
                   << (orthographic ? "orthographic" : "perspective") << ", aspect " << aspect);
      rig.camera->SetAspect(aspect);
      world.Tick();
      EXPECT_NEAR(Across(*rig.camera, aspect), reference, 1e-3f);
    }
  }
}

TEST(CameraConstantWidth, WidthOrHeightBlendsTowardsTheCamerasOwnView) {
  for (bool orthographic : {false, true}) {
    GameTestWorld world;
    Rig keepWidth = MakeCamera(orthographic, 0);
    Rig keepHeight = MakeCamera(orthographic, 1);
    Rig halfway = MakeCamera(orthographic, 0.5f);
    Rig beyond = MakeCamera(orthographic, 3);  // clamped to 1
    for (float aspect : kAspects) {
      SCOPED_TRACE(::testing::Message()
                   << (orthographic ? "orthographic" : "perspective") << ", aspect " << aspect);
      for (Rig* rig : {&keepWidth, &keepHeight, &halfway, &beyond})
        rig->camera->SetAspect(aspect);
      world.Tick();
      auto view = [&](const Rig& rig) {
        return orthographic ? rig.camera->orthographicSize : rig.camera->fieldOfView;
      };
      const float own = orthographic ? 8.0f : 60.0f;
      EXPECT_NEAR(view(keepHeight), own, 1e-4f);
      EXPECT_NEAR(view(beyond), own, 1e-4f);
      // The blend is linear in the view value itself: a width-keeping size of 4.5 and an own size
      // of 8 would meet at 6.25.
      EXPECT_NEAR(view(halfway), (view(keepWidth) + own) / 2, 1e-3f);
    }
  }
}

TEST(CameraConstantWidth, AReferenceScreenWithNoShapeLeavesTheViewAlone) {
  GameTestWorld world;
  Rig rig = MakeCamera(false, 0);
  // A height of zero gives no usable aspect ratio. The blend is 0, full width keeping, so a fit at
  // 16:9 would otherwise move the view away from 60.
  rig.fit->DefaultResolution = {720, 0};
  rig.camera->SetAspect(16.0f / 9);
  world.Run(3);
  EXPECT_EQ(rig.camera->fieldOfView, 60);
}

}  // namespace
}  // namespace fw::game
