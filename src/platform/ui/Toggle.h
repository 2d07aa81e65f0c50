#pragma once
// Toggle: an on/off switch. A click, tap or submit flips it; its graphic (a check mark) shows
// while it is on; change handlers hear the new state. Toggles in one group behave as radio
// buttons: turning one on turns the others off.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace fw::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  enum class ToggleTransition : int { None, Fade };

  /// Shown while the toggle is on.
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the state; change handlers run when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Toggle>& t);

 private:
  void Set(bool on, bool notify);
  void ShowGraphic(bool instant);
  void Flip();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace fw::ui
