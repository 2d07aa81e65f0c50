#pragma once
// A camera zone of a level: while the car drives through it, the chase camera takes the
// zone's settings (its aim point on the car, height, depth, height damping, the low-speed
// swing); leaving it undoes what the exit rules say. The zone ignores a dead car (one that
// sinks or burns in it). Activate() applies the entry settings without a car, for the
// checkpoint restart that begins inside a zone.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SmoothFollow;

class CameraPoint : public Behaviour {
 public:
  /// The camera point's local position on entry.
  Vector3 newPos;
  float offsetY = 0.0f;
  bool isFixedZ = false;
  /// Keep the fixed depth after leaving.
  bool isFixedZ_after_extit = false;
  bool fixHeightOnStart = false;
  bool fixHeightOnExit = false;
  float fixedY = 0.0f;
  bool startHeightDamping = false;
  float startHeightDamper = 1.0f;
  bool exitHeightDamping = false;
  float exitHeightDamper = 1.0f;
  /// Restart the follow slowly on entry, or stop it on exit, so the camera glides over.
  bool isSmoothEnter = false;
  bool isSmoothExit = false;
  /// On exit the camera point goes back to its start position, 5 above the car.
  bool isStartPosOnExit = false;
  /// A swing-only zone: it turns the low-speed swing on (and off on exit), nothing else.
  bool cameraDirection = false;
  bool reverseCam = false;

  // ---- Run time ----
  Ref<SmoothFollow> cameraM;
  Vector3 startPos;

  /// The smooth the camera restarts from on a smooth entry, and the offsetY of a start exit.
  static constexpr float kSmoothEnter = 0.3f;
  static constexpr float kStartPosOffsetY = 5.0f;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Applies the zone's entry settings now, with no car and no checks.
  void Activate();

  static void Reflect(TypeBuilder<CameraPoint>& t);

 private:
  SmoothFollow* Camera();
  void Exit();
};

}  // namespace fw::game
