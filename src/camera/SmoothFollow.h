#pragma once
// The chase camera: after every frame it eases towards a point derived from the car's camera
// point, keeps its depth fixed, swings a little at low speed, keeps out of the ground and
// aims at the car. Level zones (CameraPoint) change its settings while the car is inside.
//
// It sits on the rig node that moves and aims; cameraOffSet, a node below it, takes the
// low-speed yaw swing, and the camera itself hangs below that.

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "world/GameLayers.h"

namespace fw {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SmoothFollow : public Behaviour {
 public:
  /// The anti-sink ray's length and how high above its hit the camera is kept.
  static constexpr float kGroundRay = 2.0f;
  static constexpr float kGroundClearance = 2.01f;
  /// Below this speed (m/s), away from the first metres of the level, the camera may swing.
  static constexpr float kSwingSpeed = 15.0f;
  static constexpr float kSwingFromX = 5.0f;
  static constexpr float kSwingDegrees = 15.0f;

  Ref<Transform> target;                                ///< the car's camera point
  Ref<Transform> player;                                ///< the car root
  LayerMask layerMask = GameLayers::kCameraGroundMask;  ///< ground for the anti-sink ray
  float camSpeed = 2.0f;
  float smooth = 0.0f;
  bool isHeightDamping = false;
  float heightDamping = 0.5f;
  bool isFixedHeight = false;
  float fixedY = 0.0f;
  float offsetY = 2.0f;
  bool isFixedZ = false;
  float fixedZ = 0.0f;
  float fixedz = 0.0f;
  Vector3 targetWithOffsetY;
  bool cameraLock = false;
  bool stopFollow = false;
  Ref<Transform> cameraOffSet;
  float angleCam = 0.0f;
  float directionCamY = 1.0f;
  bool reverseCam = false;
  bool dontChangeAngle = true;
  KeptRaycastHit hit;

  void OnStart() override;
  void LateUpdate() override;

  static void Reflect(TypeBuilder<SmoothFollow>& t);
};

}  // namespace fw::game
