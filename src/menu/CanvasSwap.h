#pragma once
// Swaps the menu's canvases between the car stand and the level strip, clearing the focus
// so no hidden button keeps it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CanvasSwap : public Behaviour {
 public:
  Ref<GameObject> mainCanvas;
  Ref<GameObject> levelsCanvas;
  Ref<GameObject> carSelect;

  void SwapToMain();
  void SwapToLevels();
  void SwapToCarsAni();

  static void Reflect(TypeBuilder<CanvasSwap>& t);
};

}  // namespace fw::game
