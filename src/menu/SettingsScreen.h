#pragma once
// The settings screen of the main menu: a card with the graphics quality, the resolution and
// full-screen switch, the language, the music, sound and vibration mute switches, the
// frame-counter switch and Back. Its root carries the animator ("Enter" and "Exit", ending in
// the relay's SettingsActivate) and the quality settings, which apply the stored quality as
// soon as the menu starts, seen or not.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Selectable;
class Text;
class Toggle;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class FirstSelectedUI;
class FromCarToLevels;
class MainManuAnimator;
class QualitySettingsMenu;
class ScreenResolution;
class SettingsBackButtons;
class SettingsMenuNew;
class FXAA;

/// Fades a step button out while it cannot be pressed (at the end of its range).
class SettingsStepButton : public Behaviour {
 public:
  Ref<ui::Selectable> button;
  void LateUpdate() override;
  static void Reflect(TypeBuilder<SettingsStepButton>& t);
};

/// Names a switch's state on its face ("ON" or "OFF"), whichever way the switch means it.
class SettingsSwitchLabel : public Behaviour {
 public:
  Ref<ui::Toggle> toggle;
  Ref<ui::Text> label;
  /// The switch on means silent (the mute switches): on reads "OFF".
  bool onMeansSilent = false;
  void LateUpdate() override;
  static void Reflect(TypeBuilder<SettingsSwitchLabel>& t);
};

struct SettingsScreen {
  GameObject* root = nullptr;
  GameObject* body = nullptr;
  Animator* animator = nullptr;
  AnimationTrigger* trigger = nullptr;
  FirstSelectedUI* focus = nullptr;
  SettingsBackButtons* back = nullptr;
  SettingsMenuNew* switches = nullptr;
  QualitySettingsMenu* quality = nullptr;
  ScreenResolution* resolution = nullptr;
};

struct SettingsScreenLinks {
  FromCarToLevels* flights = nullptr;
  MainManuAnimator* screens = nullptr;
  AudioSource* enterSound = nullptr;
  AudioSource* click = nullptr;
  /// The scene's post-processing object, which the lowest qualities hide.
  GameObject* postProcessing = nullptr;
  /// The menu camera's anti-aliasing.
  FXAA* antialiasing = nullptr;
};

SettingsScreen BuildSettingsScreen(GameObject* parent, const SettingsScreenLinks& links);

}  // namespace fw::game
