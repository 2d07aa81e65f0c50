#pragma once
// The chase camera: after every frame it eases towards a point derived from the car's camera
// point, keeps its depth fixed, swings a little at low speed, keeps out of the ground and
// aims at the car. Level zones (CameraPoint) change its settings while the car is inside.

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SmoothFollow : public Behaviour {
 public:
  Ref<Transform> target;  ///< the car's camera point
  Ref<Transform> player;  ///< the car root
  LayerMask layerMask;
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

  static void Reflect(TypeBuilder<SmoothFollow>& t);
};

}  // namespace fw::game
