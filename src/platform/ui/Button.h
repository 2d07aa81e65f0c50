#pragma once
// Button: a selectable that runs its click handlers when clicked, tapped or submitted while
// focused. Handlers are code (std::function) or calls named in scene files.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace fw::ui {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  UiEvent<> onClick;

  /// Runs the click handlers if the button is active and interactable (what a gamepad
  /// shortcut does).
  void Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

  static void Reflect(TypeBuilder<Button>& t);

 private:
  Routine FinishSubmit();
  RoutineHandle submitFlash_;
};

}  // namespace fw::ui
