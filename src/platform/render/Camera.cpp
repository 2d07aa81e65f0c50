/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and maps
 * points between world, viewport and screen. Enabling a camera adds it to the list in
 * RenderSystem, disabling or destroying it takes it out, and main and allCameras read that list.
 * Screen conversions only apply rect and the output size, and leave the rest to the viewport ones.
 * No matrix is stored here, so a changed field counts from the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace fw {

// The list holds plain pointers, so a camera left in it after destruction would dangle.
Camera::~Camera() {
  RenderSystem::Remove(RenderSystem::cameraList(), this);
}
void Camera::OnEnable() {
  RenderSystem::Add(RenderSystem::cameraList(), this);
}
void Camera::OnDisable() {
  RenderSystem::Remove(RenderSystem::cameraList(), this);
}

Camera* Camera::main() {
  for (Camera* c : RenderSystem::cameras()) {
    // SetEnabled only sets a flag and leaves the list alone, so a listed camera can still be
    // switched off.
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : RenderSystem::cameras()) {
    if (c->enabled()) out.push_back(c);
  }
  // Stable, so cameras of equal depth keep their list order from frame to frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::pixelWidth() const {
  // At least one pixel, so aspect never divides by zero: half of a 1280 output gives 640, a rect
  // of zero width gives 1.
  return std::max(1, static_cast<int>(std::lround(RenderSystem::outputWidth() *
                                                  std::clamp(rect.width, 0.0f, 1.0f))));
}

int Camera::pixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(RenderSystem::outputHeight() *
                                                  std::clamp(rect.height, 0.0f, 1.0f))));
}

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The view matrix is the inverse of the camera's pose; scale on the camera's object does
  // not stretch the view.
  const Transform* t = transform();
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  // Near 0 and far 0 become 0.0001 and 0.0011, which keeps the depth range from collapsing. View
  // repeats these limits and must stay in step.
  const float n = std::max(nearClipPlane, 1e-4f);
  const float f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    const float h = std::max(orthographicSize, 1e-4f), w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, n, f);
  }
  return Matrix4x4::Perspective(std::clamp(fieldOfView, 0.01f, 179.0f), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  // x and y go from -1..1 to 0..1, but z is the view depth in metres, which is what
  // ViewportToWorldPoint expects back.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {(rect.x + v.x * rect.width) * RenderSystem::outputWidth(),
          (rect.y + v.y * rect.height) * RenderSystem::outputHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const float w = std::max(rect.width, 1e-6f) * RenderSystem::outputWidth();
  const float h = std::max(rect.height, 1e-6f) * RenderSystem::outputHeight();
  return {(s.x - rect.x * RenderSystem::outputWidth()) / w,
          (s.y - rect.y * RenderSystem::outputHeight()) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  // Through the view volume: the point on the ray through (x, y) at view depth z.
  const Matrix4x4 p = projectionMatrix();
  const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  Vector3 view;
  if (orthographic) {
    view = Vector3(nx / p(0, 0) - p(0, 3) / p(0, 0), ny / p(1, 1) - p(1, 3) / p(1, 1), v.z);
  } else {
    // Undoes the perspective divide: with p(0, 0) = 1, viewport x 0.75 at depth 10 gives nx 0.5
    // and view x 5.
    view = Vector3(nx * v.z / p(0, 0), ny * v.z / p(1, 1), v.z);
  }
  const Transform* t = transform();
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  const float n = std::max(nearClipPlane, 1e-4f);
  const Vector3 a = ViewportToWorldPoint({v.x, v.y, n});
  // A second point one metre deeper gives the direction for both projections; in an orthographic
  // view x and y ignore depth, so the rays run parallel.
  const Vector3 b = ViewportToWorldPoint({v.x, v.y, n + 1.0f});
  return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

CameraView Camera::View() const {
  CameraView v;
  v.worldToCamera = worldToCameraMatrix();
  v.projection = projectionMatrix();
  v.position = transform()->position();
  v.forward = transform()->forward();
  v.orthographic = orthographic;
  v.nearClip = std::max(nearClipPlane, 1e-4f);
  v.farClip = std::max(farClipPlane, v.nearClip + 1e-3f);
  v.viewport = rect;
  // Cast by number, so both enums must keep the same order.
  v.clear = static_cast<CameraClear>(clearFlags);
  v.background = backgroundColor;
  v.cullingMask = cullingMask;
  v.antialiasing = antialiasing;
  v.postProcessing = renderPostProcessing;
  return v;
}

}  // namespace fw
