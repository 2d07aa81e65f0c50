/*
 * Turns left and right move events into presses of the browse arrows, unless a movement key is
 * down on the keyboard.
 */
#include "menu/CarBrowseMove.h"

#include "menu/MainMenuCarSelectButtons.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventData.h"

namespace fw::game {
namespace {

bool KeyboardMoves() {
  const Keyboard* keys = InputSystem::Main().keyboard();
  if (!keys) return false;
  for (Key key : {Key::LeftArrow, Key::RightArrow, Key::A, Key::D, Key::UpArrow, Key::DownArrow,
                  Key::W, Key::S}) {
    if (keys->IsPressed(key)) return true;
  }
  return false;
}

}  // namespace

void CarBrowseMove::OnMove(ui::AxisEventData& data) {
  // The event is not asked which device sent it: the keys' present state decides, so a held key
  // silences the pad too.
  if (!buttons || KeyboardMoves()) return;
  if (data.moveDir == ui::MoveDirection::Left) buttons->LeftArrow();
  if (data.moveDir == ui::MoveDirection::Right) buttons->RightArrow();
}

void CarBrowseMove::Reflect(TypeBuilder<CarBrowseMove>& t) {
  t.Field("buttons", &CarBrowseMove::buttons);
}

}  // namespace fw::game
