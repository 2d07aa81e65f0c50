/*
 * Passes the car's entry on to the animator, ignoring colliders without the Player tag and doing
 * nothing when no animator is set.
 */
#include "level/FinishAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace fw::game {

void FinishAnimator::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player") || !ani) return;
  ani->SetTrigger("finish");
}

void FinishAnimator::Reflect(TypeBuilder<FinishAnimator>& t) {
  t.Field("ani", &FinishAnimator::ani);
}

}  // namespace fw::game
