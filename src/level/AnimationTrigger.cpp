/*
 * Gives the panel animations four entries without arguments, each registered as an operation, that
 * differ only in the trigger name they pass to Fire.
 */
#include "level/AnimationTrigger.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void AnimationTrigger::Fire(const char* trigger) {
  // Without a target the call does nothing. Otherwise the object is activated and the animator
  // enabled before the trigger is set, so that the trigger reaches an animator able to act on it.
  if (!targetAnimator) return;
  GameObject* object = targetAnimator->gameObject();
  if (!object->activeSelf()) object->SetActive(true);
  targetAnimator->SetEnabled(true);
  targetAnimator->SetTrigger(trigger);
}

void AnimationTrigger::TriggerEnter() {
  Fire("Enter");
}
void AnimationTrigger::TriggerExit() {
  Fire("Exit");
}
void AnimationTrigger::TriggerExit2() {
  Fire("Exit2");
}
void AnimationTrigger::TriggerExit3() {
  Fire("Exit3");
}

void AnimationTrigger::Reflect(TypeBuilder<AnimationTrigger>& t) {
  t.Field("targetAnimator", &AnimationTrigger::targetAnimator);
  t.Operation("TriggerEnter", &AnimationTrigger::TriggerEnter);
  t.Operation("TriggerExit", &AnimationTrigger::TriggerExit);
  t.Operation("TriggerExit2", &AnimationTrigger::TriggerExit2);
  t.Operation("TriggerExit3", &AnimationTrigger::TriggerExit3);
}

}  // namespace fw::game
