/*
 * Runs the level strip: which level is selected, where the strip is scrolled to, and the start of
 * a level. Update() goes in a fixed order: pointer input may change the selection, SelectObject()
 * settles it, and the scrolling steps then use it. isActive says who moves the strip: when true it
 * follows the selection, when false the pointer moves it and ScreenBorder() holds its ends.
 * lastSelected remembers the level button to fall back on when the focus is lost. StartGame()
 * saves the choice and loads the scene from a routine.
 */
#include "menu/MenuLevels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/ProfileKeys.h"
#include "input/TrackButtonsGamepad.h"
#include "menu/FromCarToLevels.h"
#include "menu/LevelUnlockStatus.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuLevelSelectButtons.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace fw::game {
namespace {

constexpr float kSilentDb = -80.0f;
constexpr float kDimArrow = 0.3f;

GameObject* CurrentSelection() {
  ui::EventSystem* events = ui::EventSystem::current();
  return events ? events->currentSelectedGameObject() : nullptr;
}

void SetSelection(GameObject* object) {
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(object);
}

LevelUnlockStatus* StatusOf(GameObject* object) {
  return object ? object->GetComponent<LevelUnlockStatus>() : nullptr;
}

// Replaces the whole colour, so a tint set on the arrow is lost and not just its alpha.
void SetAlpha(const Ref<ui::Image>& image, float alpha) {
  if (image) image->color = Color(1, 1, 1, alpha);
}

}  // namespace

void MenuLevels::OnCreate() {
  // Fast towards a far level at first: 3000 units a second for level 1 up to 25000 for the
  // last, flat at both ends.
  scrollSpeedCurve = Curve({Keyframe{1.0f, kStartSpeed, 0, 0}, Keyframe{50.0f, 25000.0f, 0, 0}});
  startSelectedNumber = ReadKey(Prefs::Store(), ProfileKeys::kLevelSelected);
  if (!scrollRect) scrollRect = gameObject()->GetComponent<ui::ScrollRect>();
}

void MenuLevels::OnEnable() {
  if (!scrollRect) scrollRect = gameObject()->GetComponent<ui::ScrollRect>();
  if (PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get())
    lastSelected = helper->LevelSelected();
  SetSelection(lastSelected.get());
  isActive = true;
  offset = scrollSpeedCurve.Evaluate(static_cast<float>(startSelectedNumber));
  isStartSpeed = true;
}

void MenuLevels::Update() {
  if (fadeSound) SoundFade();
  if (isStartSpeed) {
    // Eases the opening speed down to kStartSpeed. From 25000 towards 3000, a frame of 0.02 s
    // takes off 22000 * 0.02 = 440. Such an approach does not land exactly, so the last unit is
    // snapped and the easing ends.
    offset += (kStartSpeed - offset) * Mathf::Clamp01(Time::deltaTime());
    if (offset < kStartSpeed + 1.0f) {
      offset = kStartSpeed;
      isStartSpeed = false;
    }
  }
  // The sound fade and the speed above need no event system and go on without one; everything
  // below works on its selection.
  if (!ui::EventSystem::current()) return;
  PointerHandling();
  SelectObject();
  ScrollReposition();
  WakeUpKeys();
  ScreenBorder();
}

// Runs while the stored sound key reads 0; another value leaves the mixer alone. A frame of 0.02 s
// closes 0.02 / 5 = 0.4 percent of the gap to silence.
void MenuLevels::SoundFade() {
  if (ReadKey(Prefs::Store(), ProfileKeys::kSound) != 0) return;
  soundFade += (kSilentDb - soundFade) * Mathf::Clamp01(Time::deltaTime() / 5.0f);
  AudioMixer::Main().SetFloat("other_volume", soundFade);
}

GameObject* MenuLevels::LevelButtonAt(Vector2 point) const {
  if (!contentPanel) return nullptr;
  // The pointer's ray as the interface casts it: the strip must be what it meets first, so an
  // element of another screen laid over the strip takes the click, and a button scrolled
  // past the strip's ends is out of reach.
  const std::vector<ui::RaycastResult> hits = ui::RaycastAll(point);
  if (hits.empty() || !hits.front().gameObject->transform()->IsChildOf(transform())) return nullptr;
  // Then the level button whose shape holds the point. Its pictures take no hits of their
  // own (the strip takes the press, for its drag), so the shapes are tested here.
  Transform* content = contentPanel->transform();
  for (int i = 0; i < content->childCount(); ++i) {
    GameObject* child = content->GetChild(i)->gameObject();
    if (!child->activeInHierarchy() || !child->GetComponent<LevelUnlockStatus>()) continue;
    auto* rect = child->GetComponent<ui::RectTransform>();
    if (!rect) continue;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite ones, lowest and highest, which is enough for a button that is
    // not rotated. They are compared with the pointer as they are, so the canvas must share the
    // pointer's coordinates.
    if (point.x < corners[0].x || point.x > corners[2].x || point.y < corners[0].y ||
        point.y > corners[2].y)
      continue;
    auto* button = child->GetComponent<ui::Button>();
    // The first shape that holds the point ends the search: a button that is not interactable
    // gives null, and no other is tried.
    return button && button->IsInteractable() ? child : nullptr;
  }
  return nullptr;
}

// Both are set together, so SelectObject() finds them in agreement later in the same frame.
void MenuLevels::Select(GameObject* button) {
  lastSelected = button;
  SetSelection(button);
}

void MenuLevels::PointerHandling() {
  if (RatePromptShown()) return;
  // Touch is handled first because the function returns below when there is no mouse.
  TouchHandling();
  Mouse* mouse = InputSystem::Main().mouse();
  if (!mouse) return;
  if (mouse->scroll().x != 0.0f || mouse->scroll().y != 0.0f) isActive = false;
  if (mouse->WasPressedThisFrame(MouseButton::Left)) {
    const float now = Time::time();
    // The time runs from press to press, and a negative timer means there was no earlier press.
    // The answer is kept in a field because it is used at the release, below.
    doubleClick = doubleClickTimer >= 0.0f && now - doubleClickTimer < kDoubleClickSeconds;
    doubleClickTimer = now;
    lastMousePos = mouse->position();
    isTochedScroll = true;
    isActive = false;
  }
  if (mouse->WasReleasedThisFrame(MouseButton::Left)) {
    isTochedScroll = false;
    const Vector2 moved = mouse->position() - lastMousePos;
    // A release this near to its press is a click; farther off it was a drag of the strip and
    // selects nothing.
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < kClickDistance) {
      if (GameObject* hit = LevelButtonAt(mouse->position())) {
        // Selected before the click is invoked, so that a StartGame() reached through it finds
        // this level as the current selection.
        Select(hit);
        if (doubleClick) {
          if (auto* button = hit->GetComponent<ui::Button>()) button->onClick.Invoke();
        }
      }
    }
  }
}

void MenuLevels::TouchHandling() {
  Touchscreen* screen = InputSystem::Main().touchscreen();
  if (!screen) return;
  for (const Touch& touch : screen->touches()) {
    if (touch.phase == TouchPhase::Began) {
      isTochedScroll = true;
      lastMousePos = touch.position;
      isActive = false;
    } else if (touch.phase == TouchPhase::Ended) {
      isTochedScroll = false;
      const Vector2 moved = touch.position - lastMousePos;
      // A tap selects an open level; it never starts one.
      if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < kClickDistance) {
        if (GameObject* hit = LevelButtonAt(touch.position)) Select(hit);
      }
    }
  }
}

// Keeps the focus on the strip. A lost focus goes back to the last level button, while a focus on
// something that is not a level is left alone, and the arrows keep their look.
void MenuLevels::SelectObject() {
  GameObject* selected = CurrentSelection();
  if (!selected) {
    if (lastSelected) {
      SetSelection(lastSelected.get());
      // Drops a pending trigger, so giving the focus back does not play the button's selection
      // again.
      if (auto* anim = lastSelected->GetComponent<Animator>()) anim->ResetTrigger("Selected");
    }
  } else {
    if (!StatusOf(selected)) return;
    lastSelected = selected;
  }
  LevelUnlockStatus* status = StatusOf(lastSelected.get());
  if (!status) return;
  const int n = status->lvlNumber();
  // On level 3 this reads entry 2, and a value of 1 brightens the right arrow. On the last level
  // nothing is read and the flag keeps its old value, which the arrow then does not use.
  if (n < PlayerPrefsHelper::kLevelCount)
    nextLevelUnlocked = ReadKey(Prefs::Store(), ProfileKeys::kLevels, n - 1) == 1;
  SetAlpha(leftArrow, n == 1 ? kDimArrow : 1.0f);
  SetAlpha(rightArrow, n == PlayerPrefsHelper::kLevelCount
                           ? kDimArrow
                           : (nextLevelUnlocked ? 1.0f : kDimArrow));
}

void MenuLevels::ScrollReposition() {
  if (!isActive || !contentPanel) return;
  GameObject* selected = CurrentSelection();
  if (!selected) return;
  auto* view = gameObject()->GetComponent<ui::RectTransform>();
  if (!view) return;
  const float dt = Time::deltaTime();
  Vector2 position = contentPanel->anchoredPosition();
  // The first level brings the strip right to its end at 0; the band below would stop it as soon
  // as the button came inside.
  if (selected == lvl1.get()) {
    position.x = Mathf::Lerp(position.x, 0.0f, Mathf::Clamp01(10.0f * dt));
    contentPanel->SetAnchoredPosition(position);
    return;
  }
  const float x = view->transform()->InverseTransformPoint(selected->transform()->position()).x;
  const float w = view->rect().width;
  // The strip moves only while the selected button lies outside a middle band. With a view 1200
  // wide and maxLeftSide at 3, a button beyond 400 shifts the strip left, by 3000 * 0.02 = 60
  // units in a frame of 0.02 s; inside the band it rests.
  if (x > w / maxLeftSide) {
    position.x -= offset * dt;
  } else if (x < -w / maxRightSide) {
    position.x += offset * dt;
  } else {
    return;
  }
  contentPanel->SetAnchoredPosition(position);
}

// Gives the strip back to the selection after the pointer has taken it. It runs after
// ScrollReposition(), so the strip starts to follow on the next frame.
void MenuLevels::WakeUpKeys() {
  InputSystem& input = InputSystem::Main();
  if (Keyboard* keys = input.keyboard()) {
    for (Key key : {Key::A, Key::D, Key::LeftArrow, Key::RightArrow}) {
      if (keys->WasPressedThisFrame(key)) isActive = true;
    }
  }
  if (Gamepad* pad = input.gamepad()) {
    // The threshold of a half keeps a stick that rests slightly off centre from waking the strip.
    auto pushed = [](Vector2 v) { return std::abs(v.x) > 0.5f || std::abs(v.y) > 0.5f; };
    if (pushed(pad->leftStick()) || pushed(pad->rightStick()) || pushed(pad->dpad()))
      isActive = true;
  }
}

// Holds the strip between kLeftBound and 0 while the pointer has charge of it: eased back once let
// go, and cut off at the bound while held.
void MenuLevels::ScreenBorder() {
  if (isActive || !contentPanel) return;
  Vector2 position = contentPanel->anchoredPosition();
  if (!isTochedScroll) {
    if (position.x > 0.0f || position.x < kLeftBound) {
      // The scroll's own movement is stopped first, or it would work against the easing. At x = 50
      // a frame of 0.02 s closes a fifth of the way, to 40.
      if (scrollRect) scrollRect->StopMovement();
      const float bound = position.x > 0.0f ? 0.0f : kLeftBound;
      position.x = Mathf::Lerp(position.x, bound, Mathf::Clamp01(10.0f * Time::deltaTime()));
      contentPanel->SetAnchoredPosition(position);
    }
    return;
  }
  if (position.x > 0.0f) {
    position.x = 0.0f;
    contentPanel->SetAnchoredPosition(position);
  } else if (position.x < kLeftBound) {
    position.x = kLeftBound;
    contentPanel->SetAnchoredPosition(position);
    if (scrollRect) scrollRect->StopMovement();
  }
}

void MenuLevels::ClearFocus() {
  isActive = false;
  SetSelection(nullptr);
}

void MenuLevels::StartGame() {
  GameObject* chosen = CurrentSelection();
  // The focus may be on a button that is not a level, such as Start; the last selected level is
  // then the one meant.
  if (!StatusOf(chosen)) chosen = lastSelected.get();
  level = chosen;
  LevelUnlockStatus* status = StatusOf(chosen);
  // A refusal leaves here before anything is saved, silenced or disabled, and startSuccess is not
  // set, which MenuLevelSelectButtons::StartLevel() reads as a no.
  if (!status || !status->unlocked || !status->LevelMade()) return;
  if (ui_Sound) ui_Sound->volume = 0.0f;
  sceneIndex = status->LevelID();
  // The strip opens on this level next time, played or not.
  WriteKey(Prefs::Store(), ProfileKeys::kLevelSelected, sceneIndex);
  if (cameraFly) cameraFly->StartRace();
  SetSelection(nullptr);
  for (const Ref<TrackButtonsGamepad>& pad : gamepadScript) {
    if (!pad) continue;
    // The gamepad handlers and their buttons are switched off, so they cannot act during the two
    // seconds before the scene loads.
    pad->SetEnabled(false);
    if (auto* button = pad->gameObject()->GetComponent<ui::Button>()) button->SetEnabled(false);
  }
  // Must be set before this function returns, because StartLevel() tests it straight after the
  // call.
  if (menuLevelSelectButtons) menuLevelSelectButtons->startSuccess = true;
  StartRoutine(StartRoutineLevel());
  Log::Info("LevelStarted");
}

Routine MenuLevels::StartRoutineLevel() {
  // From here Update() calls SoundFade() each frame while the routine waits.
  fadeSound = true;
  if (fadeIN) fadeIN->SetActive(true);
  co_await WaitForSeconds{2.0f};
  // The scene numbers run one ahead of the level IDs: ID 3 loads scene 4. sceneIndex is a field,
  // so it is still there after the wait.
  SceneManager::LoadScene(sceneIndex + 1);
}

// Working state such as the timers and flags is registered along with the references, so it can be
// reached by name too; renaming a member leaves its string as it was.
void MenuLevels::Reflect(TypeBuilder<MenuLevels>& t) {
  t.Field("scrollRect", &MenuLevels::scrollRect);
  t.Field("contentPanel", &MenuLevels::contentPanel);
  t.Field("offset", &MenuLevels::offset);
  t.Field("isActive", &MenuLevels::isActive);
  t.Field("cameraFly", &MenuLevels::cameraFly);
  t.Field("sceneIndex", &MenuLevels::sceneIndex);
  t.Field("lastSelected", &MenuLevels::lastSelected);
  t.Field("ui_Sound", &MenuLevels::ui_Sound);
  t.Field("gamepadScript", &MenuLevels::gamepadScript);
  t.Field("maxLeftSide", &MenuLevels::maxLeftSide);
  t.Field("maxRightSide", &MenuLevels::maxRightSide);
  t.Field("lvl1", &MenuLevels::lvl1);
  t.Field("camera", &MenuLevels::camera);
  t.Field("lastMousePos", &MenuLevels::lastMousePos);
  t.Field("level", &MenuLevels::level);
  t.Field("isTochedScroll", &MenuLevels::isTochedScroll);
  t.Field("scrollSpeedCurve", &MenuLevels::scrollSpeedCurve);
  t.Field("isStartSpeed", &MenuLevels::isStartSpeed);
  t.Field("startSelectedNumber", &MenuLevels::startSelectedNumber);
  t.Field("fadeIN", &MenuLevels::fadeIN);
  t.Field("soundFade", &MenuLevels::soundFade);
  t.Field("fadeSound", &MenuLevels::fadeSound);
  t.Field("doubleClickTimer", &MenuLevels::doubleClickTimer);
  t.Field("doubleClick", &MenuLevels::doubleClick);
  t.Field("menuLevelSelectButtons", &MenuLevels::menuLevelSelectButtons);
  t.Field("leftArrow", &MenuLevels::leftArrow);
  t.Field("rightArrow", &MenuLevels::rightArrow);
  t.Field("nextLevelUnlocked", &MenuLevels::nextLevelUnlocked);
  t.Operation("StartGame", &MenuLevels::StartGame);
  t.Operation("ClearFocus", &MenuLevels::ClearFocus);
  t.Operation("ActivateScroll", &MenuLevels::ActivateScroll);
}

}  // namespace fw::game
