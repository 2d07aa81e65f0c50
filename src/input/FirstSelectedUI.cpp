/*
 * Steers the one selection held by the current EventSystem on behalf of a menu panel. OnEnable
 * sets it and turns Update on through isActive; from then on each frame either records the live
 * selection in lastSelected or puts a visible one back. The pointer handlers lead to HoverSound,
 * which goes by the selection and not by the button passed in.
 */
#include "input/FirstSelectedUI.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace fw::game {
namespace {

// Climbs the parents from the object itself, so the panel counts as inside itself and a null
// object gives false.
bool IsInside(const GameObject* object, const GameObject* panel) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject() == panel) return true;
  }
  return false;
}

// The first button of the panel that is shown now: where the focus goes when the one it was
// on, and the last one, have been hidden (a buy button that gives way to a select button).
GameObject* FirstShown(const std::vector<Ref<ui::Button>>& buttons) {
  for (const Ref<ui::Button>& button : buttons) {
    if (button && button->gameObject()->activeInHierarchy()) return button->gameObject();
  }
  return nullptr;
}

}  // namespace

void FirstSelectedUI::OnEnable() {
  // Without a first button nothing is armed: isActive, buttonWasPressed and the buttons stay as
  // they were.
  if (!firstSelected) return;
  if (ui::EventSystem* events = ui::EventSystem::current()) {
    GameObject* first = firstSelected.get();
    if (!first->activeInHierarchy()) {
      if (GameObject* shown = FirstShown(buttonsList)) first = shown;
    }
    events->SetSelectedGameObject(first);
  }
  // Filled only when empty, so a reopened panel keeps the last focus from its earlier showing as
  // the one to fall back on.
  if (!lastSelected) lastSelected = firstSelected;
  for (const Ref<ui::Button>& button : buttonsList) {
    if (button) button->SetInteractable(true);
  }
  isActive = true;
  buttonWasPressed = false;
}

void FirstSelectedUI::OnDisable() {
  // A hidden panel keeps no focus: Enter and Space must not press its buttons unseen, and
  // the next panel starts from its own first button.
  ui::EventSystem* events = ui::EventSystem::current();
  // Focus that already sits in another panel is left alone.
  if (events && IsInside(events->currentSelectedGameObject(), gameObject())) {
    events->SetSelectedGameObject(nullptr);
  }
}

void FirstSelectedUI::Update() {
  if (!isActive) return;
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return;
  GameObject* focused = events->currentSelectedGameObject();
  if (!focused || !focused->activeInHierarchy()) {
    // The remembered element comes first, then list order; if neither is shown, the search runs
    // again next frame.
    if (lastSelected && lastSelected->activeInHierarchy()) {
      events->SetSelectedGameObject(lastSelected.get());
    } else if (GameObject* shown = FirstShown(buttonsList)) {
      events->SetSelectedGameObject(shown);
    }
  } else {
    lastSelected = focused;
  }
}

void FirstSelectedUI::PointerEvent(GameObject* button) {
  if (buttonWasPressed) return;
  // The selection has to move before HoverSound reads it.
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(button);
  HoverSound();
}

void FirstSelectedUI::PointerEventLevels(GameObject* /*button*/) {
  if (buttonWasPressed) return;
  HoverSound();
}

void FirstSelectedUI::HoverSound() {
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* focused = events ? events->currentSelectedGameObject() : nullptr;
  const double now = Time::realtimeSinceStartup();
  // The same element does not sound twice in a row, and different ones sound at least 0.2 s apart:
  // after a sound at 10.0 the next must come later than 10.2.
  if (now <= lastTimeSoundPlayed || !focused || focused == soundIsPlayed.get() || !ui_Sound) {
    return;
  }
  ui_Sound->Play();
  soundIsPlayed = focused;
  lastTimeSoundPlayed = static_cast<float>(now + 0.2);
}

void FirstSelectedUI::ClearFocus() {
  // Turned off first, since a running Update would hand the focus straight back; OnEnable reverses
  // this and the button lock.
  isActive = false;
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  for (const Ref<ui::Button>& button : buttonsList) {
    if (button) button->SetInteractable(false);
  }
}

void FirstSelectedUI::Reflect(TypeBuilder<FirstSelectedUI>& t) {
  t.Field("firstSelected", &FirstSelectedUI::firstSelected);
  t.Field("lastSelected", &FirstSelectedUI::lastSelected);
  t.Field("isActive", &FirstSelectedUI::isActive);
  t.Field("ui_Sound", &FirstSelectedUI::ui_Sound);
  t.Field("buttonsList", &FirstSelectedUI::buttonsList);
  t.Field("lastTimeSoundPlayed", &FirstSelectedUI::lastTimeSoundPlayed);
  t.Operation("ClearFocus", &FirstSelectedUI::ClearFocus);
}

}  // namespace fw::game
