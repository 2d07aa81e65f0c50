#include "mechanisms/CraneLift.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

// The physics world follows every moved transform before its next step, so the automatic
// transform sync that a hanging car needs is always on here: there is no switch to throw.

void CraneLift::OnStart() {
  if (LevelState::I) player = LevelState::I->playerTransform;
}

void CraneLift::Update() {
  if (!player) return;
  if (!enter && player->position().z >= transform()->position().z) {
    player->SetParent(transform(), true);
    if (anim) anim->SetBool("isActive", true);
    isActive = true;
    enter = true;
  }
  if (!isActive) return;
  player->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
  // The car hangs still: left to the physics steps between two frames, its body and wheels
  // would fall ever faster inside the hook, and meet the road at the drop at that speed.
  for (Rigidbody* body : player->gameObject()->GetComponentsInChildren<Rigidbody>()) {
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
  if (LevelState::I) LevelState::I->noEngineBoost = true;
}

void CraneLift::StopCrane() {
  isActive = false;
  LevelState* level = LevelState::I.get();
  if (player) player->SetParent(nullptr, true);
  if (level && level->playerRigidbody) level->playerRigidbody->SetVelocity(Vector3::zero());
  if (level) level->noEngineBoost = false;
}

void CraneLift::Reflect(TypeBuilder<CraneLift>& t) {
  t.Field("player", &CraneLift::player);
  t.Field("isActive", &CraneLift::isActive);
  t.Field("enter", &CraneLift::enter);
  t.Field("anim", &CraneLift::anim);
  t.Operation("StopCrane", &CraneLift::StopCrane);
}

}  // namespace fw::game
