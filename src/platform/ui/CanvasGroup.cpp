/*
 * Finds out whether an object may be used by walking from it up through its parents and asking
 * each enabled group on the way. The first group that gives a verdict ends the walk; with none, or
 * with a null object, the answer is yes.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::ui {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      // Tested before ignoreParentGroups, because a group that ignores its parents still obeys its
      // own lock.
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace fw::ui
