#pragma once
// Lays the pause menu out each time it opens: the checkpoint button only once a checkpoint
// has been reached and a restart from it can be offered (with its advertisement badge when
// that restart costs one), the controls button everywhere but on phones, and the buttons
// shown stacked from the top of the card with the card fitted around them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class RectTransform;
}
}  // namespace fw

namespace fw::game {

class WebPauseMenuFix : public Behaviour {
 public:
  /// The card the buttons sit on.
  Ref<ui::RectTransform> menuConstruction;
  Ref<GameObject> resume;
  Ref<GameObject> restart;
  Ref<GameObject> checkPoint;
  Ref<GameObject> checkPointAdv;
  Ref<GameObject> controls;
  Ref<GameObject> mainMenu;
  /// From the top of one button to the next, the card above the first button and below the
  /// last (reference units).
  float pitch = 132.0f;
  float top = 215.0f;
  float bottom = 90.0f;

  void OnEnable() override;

  static void Reflect(TypeBuilder<WebPauseMenuFix>& t);
};

}  // namespace fw::game
