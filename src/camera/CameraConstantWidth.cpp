/*
 * Fits a camera's field of view or orthographic size to the current aspect ratio each frame.
 * OnStart must run first: it records the camera's own values and the horizontal angle they give on
 * the reference screen. Update starts from these records and not from its last result, so
 * corrections do not pile up.
 */
#include "camera/CameraConstantWidth.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace fw::game {
namespace {

bool UsableAspect(float aspect) {
  return std::isfinite(aspect) && aspect > 0.0f;
}

}  // namespace

// Divides the tangent of the half angle by the aspect: 90 degrees across at aspect 2 gives about
// 53.1 degrees vertically.
float CameraConstantWidth::VerticalFov(float horizontal, float aspect) {
  return 2.0f * Mathf::Atan(Mathf::Tan(horizontal * Mathf::Deg2Rad / 2.0f) / aspect) *
         Mathf::Rad2Deg;
}

void CameraConstantWidth::OnStart() {
  componentCamera = GetComponent<Camera>();
  if (!componentCamera) return;
  initialSize = componentCamera->orthographicSize;
  targetAspect = DefaultResolution.x / DefaultResolution.y;
  initialFov = componentCamera->fieldOfView;
  if (!UsableAspect(targetAspect)) {
    Log::Warning(
        "CameraConstantWidth: reference screen {}x{} has no shape; the view is left as it is",
        DefaultResolution.x, DefaultResolution.y);
    return;
  }
  // The inverse aspect runs the formula backwards, from vertical to horizontal: 60 degrees on a
  // 720x1280 screen gives about 36.
  horizontalFov = VerticalFov(initialFov, 1.0f / targetAspect);
}

void CameraConstantWidth::Update() {
  Camera* camera = componentCamera.get();
  const float aspect = camera ? camera->aspect() : 0.0f;
  // A window minimised to nothing has no shape to fit; keep the last good view.
  if (!camera || !UsableAspect(aspect) || !UsableAspect(targetAspect)) return;
  if (camera->orthographic) {
    // Size times aspect stays constant: a size of 5 at a target of 0.5625 becomes 6.25 at 0.45.
    const float size = initialSize * (targetAspect / aspect);
    camera->orthographicSize = Mathf::Lerp(size, initialSize, WidthOrHeight);
  } else {
    const float fov = VerticalFov(horizontalFov, aspect);
    camera->fieldOfView = Mathf::Lerp(fov, initialFov, WidthOrHeight);
  }
}

void CameraConstantWidth::Reflect(TypeBuilder<CameraConstantWidth>& t) {
  t.Field("DefaultResolution", &CameraConstantWidth::DefaultResolution);
  t.Field("WidthOrHeight", &CameraConstantWidth::WidthOrHeight);
}

}  // namespace fw::game
