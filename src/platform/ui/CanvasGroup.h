#pragma once
// CanvasGroup: fades, locks or hides from the pointer a whole subtree of elements at once.
// Alphas of nested groups multiply; interactable and blocksRaycasts must hold for every
// group above an element unless a group ignores its parents.

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Whether the groups above (and on) an object let its elements be used.
  static bool AllowsInteraction(const GameObject* object);

  static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace fw::ui
