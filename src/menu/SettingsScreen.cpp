/*
 * Builds the settings screen as a tree of objects and wires its controls to the components that
 * act on them. Small helpers make the repeated pieces (row, stepper, switch); BuildSettingsScreen
 * places them on one card, hands each component its widgets and attaches the listeners. From then
 * on control runs from a widget's event, through a Ref, to a handler that takes no arguments. Two
 * small behaviours refresh the step buttons and switch labels in LateUpdate from the current
 * state, so nothing has to tell them about a change.
 */
#include "menu/SettingsScreen.h"
#include "lang/Languages.h"
#include "lang/Localize.h"

#include <string>

#include "input/FirstSelectedUI.h"
#include "input/TrackButtonsGamepad.h"
#include "level/AnimationTrigger.h"
#include "menu/FromCarToLevels.h"
#include "menu/MainManuAnimator.h"
#include "menu/MenuUi.h"
#include "menu/SettingsBackButtons.h"
#include "menu/SettingsMenuNew.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/FPSCounter.h"
#include "settings/FXAA.h"
#include "settings/LanguageMenu.h"
#include "settings/QualitySettingsMenu.h"
#include "settings/ScreenResolution.h"
#include "settings/SliderValueChange.h"

namespace fw::game {

using namespace menuui;

// The state is polled, so the fade follows interactable whichever code changes it. Without a
// CanvasGroup or a button nothing happens.
void SettingsStepButton::LateUpdate() {
  auto* group = gameObject()->GetComponent<ui::CanvasGroup>();
  if (group && button) group->alpha = button->interactable() ? 1.0f : 0.3f;
}

void SettingsStepButton::Reflect(TypeBuilder<SettingsStepButton>& t) {
  t.Field("button", &SettingsStepButton::button);
}

void SettingsSwitchLabel::LateUpdate() {
  if (!toggle || !label) return;
  // The comparison flips the state for mute switches: one that is on gives true != true, which is
  // false and reads "OFF", while an ordinary switch that is on gives true != false and reads "ON".
  const bool soundOrShown = toggle->isOn() != onMeansSilent;
  label->SetText(soundOrShown ? "ON" : "OFF");
}

void SettingsSwitchLabel::Reflect(TypeBuilder<SettingsSwitchLabel>& t) {
  t.Field("toggle", &SettingsSwitchLabel::toggle);
  t.Field("label", &SettingsSwitchLabel::label);
  t.Field("onMeansSilent", &SettingsSwitchLabel::onMeansSilent);
}

namespace {

constexpr float kRowWidth = 940.0f;
// Rows sit 94 units apart on the card (-136, -230, -324, -418), so this height leaves 8 between
// neighbours.
constexpr float kRowHeight = 86.0f;
// Green marks the active state in both kinds of switch: it is the face of a mute switch, uncovered
// while sound is on, but the cover of an ordinary one, laid over the grey face when it is on.
const Color kOn(0.2f, 0.68f, 0.34f);
const Color kOff(0.3f, 0.33f, 0.42f);
const Color kMutedColour(0.72f, 0.26f, 0.24f);

// Returns the row, not its label. Callers reach the label later by passing "Label" to
// LocalizeChild, so the child's name here and the one they pass must stay the same.
GameObject* Row(const std::string& name, GameObject* card, float y, const std::string& label) {
  GameObject* row = Element(name, card, {0.5f, 1}, {0, y}, {kRowWidth, kRowHeight});
  Write(Element("Label", row, {0, 0.5f}, {0, 0}, {360, kRowHeight}), label, 36,
        ui::TextAnchor::MiddleLeft, kSoftText);
  return row;
}

// The label of a row or the caption of a switch, in the player's language.
void LocalizeChild(GameObject* object, const char* child, int textRow) {
  // A child that is not found is skipped silently and keeps the text it was built with.
  if (Transform* t = object->transform()->Find(child))
    Localize(t->gameObject()->GetComponent<ui::Text>(), textRow);
}

ui::Button* StepButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       const char* caption) {
  ui::Button* button = MakeButton(name, parent, anchor, {0, 0}, {76, 76}, caption, kSlate, 46);
  // SettingsStepButton looks this group up on its own object; without it the button would never
  // fade.
  button->gameObject()->AddComponent<ui::CanvasGroup>();
  button->gameObject()->AddComponent<SettingsStepButton>()->button = button;
  return button;
}

// Plain pointers to a stepper's parts. MakeStepper attaches no listeners and leaves the value text
// empty, so the caller must hand the parts to the component that drives them.
struct Stepper {
  ui::Button* left;
  ui::Button* right;
  ui::Slider* slider;
  ui::Text* value;
};

// Two step buttons either side of the value, with a thin slider under it that shows where in
// the range the value sits and takes clicks and drags too.
Stepper MakeStepper(GameObject* row, float minValue, float maxValue) {
  GameObject* box = Element("Stepper", row, {1, 0.5f}, {0, 0}, {560, kRowHeight});
  Stepper s{};
  s.left = StepButton("Left", box, {0, 0.5f}, "<");
  s.right = StepButton("Right", box, {1, 0.5f}, ">");
  s.value = Write(Element("Value", box, {0.5f, 0.5f}, {0, 10}, {380, 56}), "", 36,
                  ui::TextAnchor::MiddleCenter, Color::white());
  GameObject* track = Element("Slider", box, {0.5f, 0}, {0, 8}, {360, 12});
  Fill(track, Color(1, 1, 1, 0.15f), "RoundedRect");
  GameObject* fillArea = Cover("Fill Area", track);
  GameObject* fill = Cover("Fill", fillArea);
  // The fill takes no pointer hits, so presses on the filled part reach the track beneath.
  Fill(fill, kGold, "RoundedRect")->raycastTarget = false;
  GameObject* handleArea = Cover("Handle Area", track);
  GameObject* handle = Element("Handle", handleArea, {0, 0.5f}, {0, 0}, {22, 22});
  ui::Image* knob = Fill(handle, Color::white(), "Circle");
  s.slider = track->AddComponent<ui::Slider>();
  s.slider->fillRect = fill->GetComponent<ui::RectTransform>();
  s.slider->handleRect = handle->GetComponent<ui::RectTransform>();
  s.slider->targetGraphic = knob;
  // Positions stand for levels or list entries, so the slider keeps to whole numbers. The range is
  // set here, before callers attach listeners, so setting it runs none of their handlers.
  s.slider->SetWholeNumbers(true);
  s.slider->SetMinValue(minValue);
  s.slider->SetMaxValue(maxValue);
  // The step buttons are the way to it with keys and pads; the slider is for the pointer.
  s.slider->navigation.mode = ui::Navigation::Mode::None;
  return s;
}

// A switch tile: its face shows one state and the toggle's graphic, laid over it, the other.
// For the mute switches "on" means silent, so the graphic is the red "OFF".
ui::Toggle* MakeSwitch(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, const std::string& caption, bool onMeansSilent) {
  GameObject* object = Element(name, parent, anchor, position, {120, 96});
  ui::Image* ring = Fill(Cover("Focus", object, 8.0f), kGold, "RoundedRect");
  // onMeansSilent picks only the colours and the label. What "on" stores is decided by the change
  // handler, so the two must agree: MusicOnValueChange stores kMuted for on, and its switch is
  // built with true.
  Fill(Cover("Face", object), onMeansSilent ? kOn : kOff, "RoundedRect");
  ui::Image* cover =
      Fill(Cover("Graphic", object), onMeansSilent ? kMutedColour : kOn, "RoundedRect");
  cover->raycastTarget = false;
  ui::Text* state = Write(Cover("State", object), "", 36);
  Write(Element("Caption", object, {0.5f, 0}, {0, -44}, {220, 40}), caption, 28,
        ui::TextAnchor::MiddleCenter, kSoftText, false);
  auto* toggle = object->AddComponent<ui::Toggle>();
  toggle->targetGraphic = ring;
  toggle->graphic = cover;
  // These tints go to the ring, and their alpha does the work: 0 hides it at rest and when
  // disabled, 0.55 shows it faintly under the pointer, and 1 shows it fully when selected or
  // pressed.
  toggle->colors.normalColor = Color(1, 1, 1, 0);
  toggle->colors.highlightedColor = Color(1, 1, 1, 0.55f);
  toggle->colors.selectedColor = Color(1, 1, 1, 1);
  toggle->colors.pressedColor = Color(1, 1, 1, 1);
  toggle->colors.disabledColor = Color(1, 1, 1, 0);
  toggle->colors.fadeDuration = 0.08f;
  toggle->toggleTransition = ui::Toggle::ToggleTransition::None;
  toggle->SetIsOnWithoutNotify(false);
  auto* look = object->AddComponent<SettingsSwitchLabel>();
  look->toggle = toggle;
  look->label = state;
  look->onMeansSilent = onMeansSilent;
  return toggle;
}

template <class C>
void OnClick(ui::Button* button, C* target, void (C::*action)()) {
  // The listener holds a Ref and checks it on each click, so it does nothing once the Ref yields
  // null.
  button->onClick.AddListener([t = Ref<C>(target), action] {
    if (C* c = t.get()) (c->*action)();
  });
}

template <class C, class E>
void OnChange(E& event, C* target, void (C::*action)()) {
  // The event's new value is accepted as auto and dropped, so one helper serves both sliders and
  // toggles, and a handler has to read the widget for itself.
  event.AddListener([t = Ref<C>(target), action](auto) {
    if (C* c = t.get()) (c->*action)();
  });
}

}  // namespace

SettingsScreen BuildSettingsScreen(GameObject* parent, const SettingsScreenLinks& links) {
  SettingsScreen s{};
  s.root = Cover("Settings", parent);
  s.root->AddComponent<ui::CanvasGroup>();
  s.body = Cover("Body", s.root);
  // Only the body is hidden. The root is left active, so the animator, the quality settings and
  // the Back component, which sit on it, are not switched off with the card.
  s.body->SetActive(false);
  s.focus = s.body->AddComponent<FirstSelectedUI>();
  s.animator = s.root->AddComponent<Animator>();
  s.animator->SetController(FindAnimatorController("menu/Settings.json"));
  s.trigger = s.root->AddComponent<AnimationTrigger>();
  s.trigger->targetAnimator = s.animator;

  GameObject* card = Card("Card", s.body, {1, 0.5f}, {-90, 0}, {1040, 1010});
  Localize(Write(Element("Title", card, {0.5f, 1}, {0, -24}, {900, 100}), "Settings", 80,
                 ui::TextAnchor::MiddleCenter, kGold),
           TextRow::kSettings);

  // Graphics quality: on the root, so the stored (or first-start) quality is applied when the
  // menu starts, before the screen is ever seen.
  GameObject* qualityRow = Row("Quality", card, -136, "Graphic Quality");
  LocalizeChild(qualityRow, "Label", TextRow::kGraphicQuality);
  const Stepper q =
      MakeStepper(qualityRow, QualitySettingsMenu::kLowest, QualitySettingsMenu::kHighest);
  s.quality = s.root->AddComponent<QualitySettingsMenu>();
  s.quality->postProcessing = links.postProcessing;
  s.quality->text = q.value;
  s.quality->slider = q.slider;
  s.quality->left = q.left;
  s.quality->right = q.right;
  s.quality->click = links.click;
  s.quality->antialising = links.antialiasing;
  OnClick(q.left, s.quality, &QualitySettingsMenu::QualityMinus);
  OnClick(q.right, s.quality, &QualitySettingsMenu::QualityPlus);
  OnChange(q.slider->onValueChanged, s.quality, &QualitySettingsMenu::OnValueChange);

  // Resolution and full screen: the display's own modes.
  GameObject* resolutionRow = Row("Resolution", card, -230, "Resolution");
  LocalizeChild(resolutionRow, "Label", TextRow::kResolution);
  const Stepper r = MakeStepper(resolutionRow, 0, 0);
  GameObject* fullRow = Row("FullScreen", card, -324, "Full Screen");
  LocalizeChild(fullRow, "Label", TextRow::kFullScreen);
  ui::Toggle* full = MakeSwitch("Switch", fullRow, {1, 0.5f}, {-220, 0}, "", false);
  s.resolution = card->AddComponent<ScreenResolution>();
  s.resolution->resolution = resolutionRow;
  s.resolution->fullscreen = fullRow;
  s.resolution->text = r.value;
  s.resolution->slider = r.slider;
  s.resolution->left = r.left;
  s.resolution->right = r.right;
  s.resolution->click = links.click;
  // The display modes and the full-screen state are read here while the screen is being built. The
  // toggle is then set to match before its listener is attached, so building does not call
  // SetFullScreen.
  s.resolution->avalible_resolution = ScreenResolution::DisplayModes();
  s.resolution->fullScreen = ui::Screen::fullScreen();
  full->SetIsOnWithoutNotify(s.resolution->fullScreen);
  OnClick(r.left, s.resolution, &ScreenResolution::ResolutionMinus);
  OnClick(r.right, s.resolution, &ScreenResolution::ResolutionPlus);
  OnChange(r.slider->onValueChanged, s.resolution, &ScreenResolution::OnValueChange);
  OnChange(full->onValueChanged, s.resolution, &ScreenResolution::SetFullScreen);

  // Language.
  GameObject* languageRow = Row("Language", card, -418, "Language");
  LocalizeChild(languageRow, "Label", TextRow::kLanguage);
  // Both ends of the range count, so the last index is one less than the number of languages.
  const Stepper l = MakeStepper(languageRow, 0, kLanguageCount - 1);
  auto* language = languageRow->AddComponent<LanguageMenu>();
  language->slider = l.slider;
  language->language = l.value;
  language->qualitySet = s.quality;
  auto* languageSteps = languageRow->AddComponent<SliderValueChange>();
  languageSteps->slider = l.slider;
  languageSteps->left = l.left;
  languageSteps->right = l.right;
  languageSteps->click = links.click;
  OnClick(l.left, languageSteps, &SliderValueChange::ValueMinus);
  OnClick(l.right, languageSteps, &SliderValueChange::ValuePlus);
  // Two components share this slider, so its event goes to both, and a pointer drag reaches them
  // the same way as a button step.
  OnChange(l.slider->onValueChanged, language, &LanguageMenu::OnValueChange);
  OnChange(l.slider->onValueChanged, languageSteps, &SliderValueChange::OnValueChange);

  // The mute switches, centred in a row; without vibration the two left move to the middle.
  ui::Toggle* music = MakeSwitch("Music", card, {0.5f, 1}, {-200, -556}, "Music", true);
  ui::Toggle* sound = MakeSwitch("Sound", card, {0.5f, 1}, {0, -556}, "Sound", true);
  // Built as a mute switch although it has no volume: on stores 1, and its face then reads "OFF".
  ui::Toggle* vibro = MakeSwitch("Vibration", card, {0.5f, 1}, {200, -556}, "Vibration", true);
  LocalizeChild(music->gameObject(), "Caption", TextRow::kMusic);
  LocalizeChild(sound->gameObject(), "Caption", TextRow::kSound);
  LocalizeChild(vibro->gameObject(), "Caption", TextRow::kVibration);
  // Built with the others, but SettingsMenuNew's OnStart hides it.
  ui::Toggle* web = MakeSwitch("WebSound", card, {0.5f, 1}, {400, -556}, "Web sound", false);
  ui::Toggle* fps = MakeSwitch("FPS", card, {0.5f, 1}, {-200, -700}, "Frame counter", false);
  ui::Button* privacy = MakeButton("Privacy", card, {0.5f, 1}, {140, -700}, {380, 96},
                                   "Privacy Settings", kSlate, 34);
  s.switches = card->AddComponent<SettingsMenuNew>();
  s.switches->music = music;
  s.switches->sound = sound;
  s.switches->vibration = vibro;
  s.switches->webGLtoggle = web;
  s.switches->FPStoggle = fps;
  // The toggles and their objects are passed separately: the toggles are read and set, while the
  // objects are shown, hidden or moved.
  s.switches->musicButton = music->gameObject();
  s.switches->soundButton = sound->gameObject();
  s.switches->vibroButton = vibro->gameObject();
  s.switches->webGLSound = web->gameObject();
  s.switches->FPSCounter = fps->gameObject();
  s.switches->privacySettingsButton = privacy->gameObject();
  OnChange(music->onValueChanged, s.switches, &SettingsMenuNew::MusicOnValueChange);
  OnChange(sound->onValueChanged, s.switches, &SettingsMenuNew::SounOnValueChange);
  OnChange(vibro->onValueChanged, s.switches, &SettingsMenuNew::VibrationOnValueChange);
  OnChange(web->onValueChanged, s.switches, &SettingsMenuNew::WebSoundOnvalueChange);
  OnChange(fps->onValueChanged, s.switches, &SettingsMenuNew::FPSOnvalueChange);
  OnClick(privacy, s.switches, &SettingsMenuNew::PrivacySettings);

  // Back, also on Escape and the pad's B.
  ui::Button* back = MakeButton("Back", card, {0.5f, 0}, {0, 30}, {340, 96}, "Back", kSlate);
  LocalizeCaption(privacy->gameObject(), TextRow::kPrivacySettings);
  LocalizeCaption(back->gameObject(), TextRow::kBack);
  back->gameObject()->AddComponent<TrackButtonsGamepad>()->buttonGet = GamepadKeys::B;
  s.back = s.root->AddComponent<SettingsBackButtons>();
  // These three links may be null: BackButton tests each one and skips its step.
  s.back->carToLevels = links.flights;
  s.back->animator = links.screens;
  s.back->enterSound = links.enterSound;
  OnClick(back, s.back, &SettingsBackButtons::BackButton);

  // The focus keeper makes its buttons pressable when the screen shows: only Back and the
  // privacy button, since the step buttons know for themselves whether they can step.
  s.focus->firstSelected = back->gameObject();
  // Privacy is listed even when advertising is off; SettingsMenuNew's OnStart hides its object in
  // that case.
  for (ui::Button* b : {back, privacy})
    s.focus->buttonsList.emplace_back(b);
  return s;
}

}  // namespace fw::game
