#pragma once
// On the car screen's focused buttons (Select, Buy): the pad's d-pad and left stick, pushed
// left or right, change the car as the shoulders do. The keys that move the focus (the arrows,
// A and D) change it already through the browse arrows' own shortcuts, so a move that comes
// from the keyboard is left to them and a key press changes the car once.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MainMenuCarSelectButtons;

class CarBrowseMove : public Behaviour, public ui::MoveHandler {
 public:
  Ref<MainMenuCarSelectButtons> buttons;

  void OnMove(ui::AxisEventData& data) override;

  static void Reflect(TypeBuilder<CarBrowseMove>& t);
};

}  // namespace fw::game
