/*
 * Shows one of two object groups and hides the other through a helper that tolerates empty slots.
 * Each change method sets both lists, so the result does not depend on what was shown before.
 */
#include "menu/ControlsInfoSwap.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {
namespace {

void ShowAll(const std::vector<Ref<GameObject>>& list, bool shown) {
  for (const Ref<GameObject>& object : list) {
    // An empty slot is skipped and the rest of the list is still handled.
    if (object) object->SetActive(shown);
  }
}

}  // namespace

void ControlsInfoSwap::OnEnable() {
  if (Animator* animator = gameObject()->GetComponent<Animator>()) animator->SetEnabled(true);
}

void ControlsInfoSwap::ChangeToGamepad() {
  ShowAll(gamepadList, true);
  // Applied second, so an object placed in both lists ends up hidden here and shown by
  // ChangeToKeyboard.
  ShowAll(pcList, false);
}

void ControlsInfoSwap::ChangeToKeyboard() {
  ShowAll(gamepadList, false);
  ShowAll(pcList, true);
}

void ControlsInfoSwap::Reflect(TypeBuilder<ControlsInfoSwap>& t) {
  t.Field("gamepadList", &ControlsInfoSwap::gamepadList);
  t.Field("pcList", &ControlsInfoSwap::pcList);
  t.Field("nintendo", &ControlsInfoSwap::nintendo);
  t.Operation("ChangeToGamepad", &ControlsInfoSwap::ChangeToGamepad);
  t.Operation("ChangeToKeyboard", &ControlsInfoSwap::ChangeToKeyboard);
  t.Operation("ChangeToSwitch", &ControlsInfoSwap::ChangeToSwitch);
}

}  // namespace fw::game
