#pragma once
// Keeps a camera's horizontal view the same on every screen shape: the view a reference
// screen (DefaultResolution) shows across is kept across a wider or narrower one, so a tall
// phone sees as much of the track's width as a wide monitor. WidthOrHeight blends towards
// keeping the camera's own vertical view instead (1 keeps it entirely).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace fw {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CameraConstantWidth : public Behaviour {
 public:
  /// Width and height of the reference screen.
  Vector2 DefaultResolution = {720.0f, 1280.0f};
  /// 0 keeps the reference width, 1 the camera's own vertical view; between blends.
  float WidthOrHeight = 0.0f;

  // ---- Run time ----
  Ref<Camera> componentCamera;
  float initialSize = 0.0f;
  float targetAspect = 0.0f;
  float initialFov = 0.0f;
  float horizontalFov = 120.0f;

  /// The vertical field of view (degrees) that shows a horizontal one of `horizontal`
  /// degrees at aspect ratio `aspect` (width / height).
  static float VerticalFov(float horizontal, float aspect);

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<CameraConstantWidth>& t);
};

}  // namespace fw::game
