/*
 * Copies a zone's settings into the level's SmoothFollow when the live car crosses its trigger,
 * and writes the exit values when the car leaves. The trigger callbacks only filter the collider;
 * Activate and Exit do the writing, on a camera found through LevelState. Earlier camera values
 * are not saved, so whichever zone writes last decides.
 */
#include "camera/CameraPoint.h"

#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Only the live car's body counts: a wreck or a drowning car must not move the camera.
bool IsLiveCar(const Collider& other) {
  // With no level or no CarController to ask, a collider tagged "Player" counts as live.
  if (!other.CompareTag("Player")) return false;
  LevelState* level = LevelState::I.get();
  CarController* car = level ? level->carController.get() : nullptr;
  return !(car && car->isDead);
}

void SetCameraPoint(const Vector3& local) {
  LevelState* level = LevelState::I.get();
  if (level && level->cameraPoint) level->cameraPoint->SetLocalPosition(local);
}

}  // namespace

void CameraPoint::OnStart() {
  Camera();
  startPos = LevelState::kCameraPoint;
}

void CameraPoint::OnTriggerEnter(Collider& other) {
  if (IsLiveCar(other)) Activate();
}

void CameraPoint::OnTriggerExit(Collider& other) {
  if (IsLiveCar(other)) Exit();
}

// Looks the camera up until one is found and then keeps it; null while the level has none, which
// Activate and Exit take as nothing to do.
SmoothFollow* CameraPoint::Camera() {
  // A checkpoint restart may activate the zone before its own first frame.
  if (!cameraM && LevelState::I) cameraM = LevelState::I->cameraFollow;
  return cameraM.get();
}

void CameraPoint::Activate() {
  SmoothFollow* camera = Camera();
  if (!camera) return;
  if (cameraDirection) {
    camera->dontChangeAngle = false;
    camera->reverseCam = reverseCam;
    return;
  }
  if (isSmoothEnter) camera->smooth = kSmoothEnter;
  SetCameraPoint(newPos);
  // A zone without isFixedZ leaves the flag alone, so a depth kept by an earlier zone's
  // isFixedZ_after_extit stays in force.
  if (isFixedZ) {
    camera->isFixedZ = true;
    camera->fixedZ = newPos.z;
  }
  camera->offsetY = offsetY;
  // Both height flags are written either way, which also clears an earlier zone's mode.
  // SmoothFollow tests isHeightDamping first, so with both on fixedY has no effect.
  camera->isHeightDamping = startHeightDamping;
  if (startHeightDamping) camera->heightDamping = startHeightDamper;
  camera->isFixedHeight = fixHeightOnStart;
  if (fixHeightOnStart) camera->fixedY = fixedY;
}

void CameraPoint::Exit() {
  SmoothFollow* camera = Camera();
  if (!camera) return;
  if (cameraDirection) {
    camera->dontChangeAngle = true;
    return;
  }
  if (!isFixedZ_after_extit) camera->isFixedZ = false;
  // SmoothFollow eases smooth back up to camSpeed, so from 0 the follow starts almost still and
  // gathers pace.
  if (isSmoothExit) camera->smooth = 0.0f;
  camera->isHeightDamping = exitHeightDamping;
  if (exitHeightDamping) camera->heightDamping = exitHeightDamper;
  camera->isFixedHeight = fixHeightOnExit;
  if (fixHeightOnExit) camera->fixedY = fixedY;
  if (isStartPosOnExit) {
    SetCameraPoint(startPos);
    camera->offsetY = kStartPosOffsetY;
  }
}

void CameraPoint::Reflect(TypeBuilder<CameraPoint>& t) {
  t.Field("newPos", &CameraPoint::newPos);
  t.Field("offsetY", &CameraPoint::offsetY);
  t.Field("isFixedZ", &CameraPoint::isFixedZ);
  t.Field("isFixedZ_after_extit", &CameraPoint::isFixedZ_after_extit);
  t.Field("fixHeightOnStart", &CameraPoint::fixHeightOnStart);
  t.Field("fixHeightOnExit", &CameraPoint::fixHeightOnExit);
  t.Field("fixedY", &CameraPoint::fixedY);
  t.Field("startHeightDamping", &CameraPoint::startHeightDamping);
  t.Field("startHeightDamper", &CameraPoint::startHeightDamper);
  t.Field("exitHeightDamping", &CameraPoint::exitHeightDamping);
  t.Field("exitHeightDamper", &CameraPoint::exitHeightDamper);
  t.Field("isSmoothEnter", &CameraPoint::isSmoothEnter);
  t.Field("isSmoothExit", &CameraPoint::isSmoothExit);
  t.Field("isStartPosOnExit", &CameraPoint::isStartPosOnExit);
  t.Field("cameraDirection", &CameraPoint::cameraDirection);
  t.Field("reverseCam", &CameraPoint::reverseCam);
  t.Operation("Activate", &CameraPoint::Activate);
}

}  // namespace fw::game
