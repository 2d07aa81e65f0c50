#pragma once
// A camera: perspective or orthographic view of the scene into the output (or a part of
// it). Several cameras draw in order of depth; a camera is drawn while it is enabled and its
// object active, so a finish camera takes over from the main one by being enabled.
//
// Screen points are in pixels of the output with (0, 0) at the bottom-left and z the
// distance in metres in front of the camera; viewport points are the same in 0..1.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderFrame.h"

namespace fw {

template <class T>
class TypeBuilder;

enum class CameraClearFlags : uint8_t { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  ~Camera() override;

  /// The first enabled camera tagged "MainCamera" (in the order they were enabled), or null.
  static Camera* main();
  /// Every enabled camera, in drawing order.
  static std::vector<Camera*> allCameras();

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Vertical field of view in degrees (perspective cameras).
  float fieldOfView = 60.0f;
  bool orthographic = false;
  /// Half the view's height in metres (orthographic cameras).
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// Drawing order: lower first.
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1);
  /// Part of the output drawn into, 0..1 with y up.
  Rect rect = Rect(0, 0, 1, 1);
  uint32_t cullingMask = 0xFFFFFFFFu;
  AntialiasingMode antialiasing = AntialiasingMode::None;
  /// Whether the post-processing volumes apply to this camera's image.
  bool renderPostProcessing = true;

  /// Width / height of what the camera draws into (from the output and rect), unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// The world point at screen (x, y), z metres in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  /// The ray from the camera through a screen point (starting on the near plane).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  /// The camera as the device draws it.
  CameraView View() const;

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<Camera>& t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspectOverride_ = 0.0f;
  bool enabled_ = true;
};

}  // namespace fw
