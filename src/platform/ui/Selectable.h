#pragma once
// Selectable: the base of elements the player can use (buttons, toggles, sliders). It takes
// the focus when pressed or navigated to, moves the focus on navigation, and shows its state
// (normal, highlighted under the pointer, pressed, selected, disabled) by tinting its target
// graphic or by setting triggers on an animation controller on its object.
//
// An element is interactable when its own switch is on and every canvas group above allows
// interaction; a disabled one neither takes the focus nor reacts.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Navigation.h"

namespace fw::ui {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  ///< real seconds

  static void Reflect(TypeBuilder<ColorBlock>& t);
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";

  static void Reflect(TypeBuilder<AnimationTriggers>& t);
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
 public:
  enum class Transition : int { None, ColorTint, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Navigation navigation;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  AnimationTriggers animationTriggers;
  /// Tinted by the colour transition (the graphic on the same object when left empty).
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// The switch and every canvas group above.
  bool IsInteractable() const;

  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  /// The element that lies best in a screen direction (x right, y up) among the enabled,
  /// interactable elements that take navigation.
  Selectable* FindSelectable(Vector2 direction) const;
  /// Makes this the selected element of the current event system.
  void Select();

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }

  /// Enabled selectables in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();

  /// How the animation transition reaches an animation controller (the animation module
  /// installs it): reset the state triggers on the object, then set the one given.
  using TriggerHook =
      std::function<void(GameObject* object, const AnimationTriggers& all, const std::string& set)>;
  static void SetAnimationTriggerHook(TriggerHook hook);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;
  void OnMove(AxisEventData& data) override;

  static void Reflect(TypeBuilder<Selectable>& t);

 protected:
  /// Shows a state (instant: no fade).
  void DoStateTransition(SelectionState state, bool instant);
  /// Re-shows the current state if it changed.
  void EvaluateAndTransition();
  /// The explicit target, or the best one along an axis the navigation mode allows.
  Selectable* FindAlong(bool horizontalAxis, const Ref<Selectable>& explicitTarget,
                        Vector2 direction) const;
  /// Moves the focus to target if it can take it.
  void Navigate(AxisEventData& data, Selectable* target);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool shownValid_ = false;
};

}  // namespace fw::ui
