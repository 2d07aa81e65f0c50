/*
 * Decides whether a contact counts as a catch and, if so, switches on the level's shared
 * CarExplosionManager. The wreck does not exist yet at that moment, so the hazards that keep it
 * start HandOver, which looks once a frame until CarBody is there. Taking the wreck also publishes
 * this transform as the level's Grinder, which GrinderMill compares with its own before it moves
 * any piece.
 */
#include "mechanisms/ExplosionCarTrigger.h"

#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

bool IsCar(const Collider& c) {
  return c.CompareTag("Player") || c.CompareTag("Wheel");
}

float CarSpeed() {
  const LevelState* level = LevelState::I.get();
  return level && level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
}

}  // namespace

// Does nothing without a level or a manager. The press flags are only ever raised here, so a catch
// by a plain hazard leaves an earlier mark standing.
void ExplosionCarTrigger::DestroyCar() {
  LevelState* level = LevelState::I.get();
  CarExplosionManager* explosion = level ? level->carExplosionManager.get() : nullptr;
  if (!explosion) return;
  explosion->SetEnabled(true);
  if (isPress) explosion->isPress = true;
  if (isPress_Side) explosion->isPress_Side = true;
}

void ExplosionCarTrigger::OnTriggerEnter(Collider& other) {
  if (!triggerOff && !isCrash && IsCar(other)) DestroyCar();
  // Strictly faster: a car at exactly 30 m/s is let through, and an unknown speed counts as 0.
  if (isCrash && other.CompareTag("Player") && CarSpeed() > kCrashSpeed) DestroyCar();
  if (isShark) StartRoutine(HandOver());
}

void ExplosionCarTrigger::OnCollisionEnter(const Collision& collision) {
  if (collisionOff || !collision.collider() || !IsCar(*collision.collider())) return;
  DestroyCar();
  if (isGrinder) {
    contactPoint = collision.GetContact(0).point;
    StartRoutine(HandOver());
  }
}

// Level and manager are looked up anew on each pass, so no raw pointer is kept across a frame.
Routine ExplosionCarTrigger::HandOver() {
  // The wreck appears when the destruction runs; wait for it, however long that takes.
  for (;;) {
    LevelState* level = LevelState::I.get();
    CarExplosionManager* explosion = level ? level->carExplosionManager.get() : nullptr;
    if (explosion && explosion->CarBody) {
      // Parented with its world pose kept, so the wreck does not jump when it changes hands.
      explosion->CarBody->transform()->SetParent(transform(), true);
      explosion->isGrinder = true;
      level->Grinder = transform();
      co_return;
    }
    co_await NextFrame{};
  }
}

void ExplosionCarTrigger::Reflect(TypeBuilder<ExplosionCarTrigger>& t) {
  t.Field("triggerOff", &ExplosionCarTrigger::triggerOff);
  t.Field("collisionOff", &ExplosionCarTrigger::collisionOff);
  t.Field("isPress", &ExplosionCarTrigger::isPress);
  t.Field("isPress_Side", &ExplosionCarTrigger::isPress_Side);
  t.Field("isGrinder", &ExplosionCarTrigger::isGrinder);
  t.Field("isShark", &ExplosionCarTrigger::isShark);
  t.Field("isCrash", &ExplosionCarTrigger::isCrash);
  t.Field("contactPoint", &ExplosionCarTrigger::contactPoint);
}

}  // namespace fw::game
