/*
 * Registers the Animator component after the interface types, and gives selectables a hook that
 * passes their state triggers to the Animator on the same object, if it is active and enabled.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTypes.h"

namespace fw {

void RegisterAnimTypes() {
  ui::RegisterUiTypes();
  RegisterType<Animator>();
  ui::Selectable::SetAnimationTriggerHook(
      [](GameObject* object, const ui::AnimationTriggers& all, const std::string& set) {
        Animator* animator = object ? object->GetComponent<Animator>() : nullptr;
        if (!animator || !animator->isActiveAndEnabled()) return;
        // Clearing all five first keeps a trigger still waiting from firing beside the new one.
        // The HasParameter checks avoid the warning that ResetTrigger logs for an unknown name.
        for (const std::string* name : {&all.normalTrigger, &all.highlightedTrigger,
                                        &all.pressedTrigger, &all.selectedTrigger,
                                        &all.disabledTrigger}) {
          if (animator->HasParameter(*name)) animator->ResetTrigger(*name);
        }
        if (animator->HasParameter(set)) animator->SetTrigger(set);
      });
}

}  // namespace fw
