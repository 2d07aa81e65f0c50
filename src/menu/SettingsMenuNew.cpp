/*
 * Restores the stored switch settings at start, then stores and applies each change the player
 * makes. OnStart sets toggles without notifying and pushes the stored sound levels into the mixer;
 * afterwards a change handler reads its toggle, writes the preference and applies the effect where
 * there is one. m_value and s_value hold positive attenuations and are negated on the way to the
 * mixer. The frame-counter handler also keeps the count for the console gesture.
 */
#include "menu/SettingsMenuNew.h"

#include "ads/AdManager.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game {
namespace {

constexpr std::string_view kFpsKey = "fps";

// The start shows the stored state without running the change actions: they would store the
// same values again, and the frame-counter switch's would count towards the console gesture.
void SetOn(const Ref<ui::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// A missing toggle reads as off, so a handler without one stores its off value.
bool IsOn(const Ref<ui::Toggle>& toggle) {
  return toggle && toggle->isOn();
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void MoveTo(const Ref<GameObject>& object, Vector2 position) {
  if (!object) return;
  if (auto* rect = object->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition(position);
}

// The effects are spread over three mixer parameters, so the single sound switch has to set all
// three to the same level.
void SetSoundEffects(float decibels) {
  AudioMixer& mixer = AudioMixer::Main();
  mixer.SetFloat("other_volume", decibels);
  mixer.SetFloat("explosion_volume", decibels);
  mixer.SetFloat("ui_volume", decibels);
}

}  // namespace

void SettingsMenuNew::OnStart() {
  if (vibrationSupported) {
    SetOn(vibration, Prefs::GetInt(PlayerPrefsHelper::VibroID) != 0);
    Show(vibroButton, true);
  } else {
    Show(vibroButton, false);
    // The two switches left sit centred where three stood.
    MoveTo(musicButton, {-72, -556});
    // With x at -72 and 59 the tiles stand 131 apart; at 120 wide, that leaves 11 between them.
    MoveTo(soundButton, {59, -556});
  }
  s_value = Prefs::GetInt(PlayerPrefsHelper::SoundID);
  m_value = Prefs::GetInt(PlayerPrefsHelper::MusicID);

  const bool showFps = Prefs::GetInt(kFpsKey) != 0;
  SetOn(FPStoggle, showFps);
  // The shared flag is set before CheckFPS is called, the same order as in FPSOnvalueChange.
  QualitySettingsMenu::isShowFPS = showFps;
  if (PlatformManager* manager = PlatformManager::I.get()) manager->CheckFPS();
  SetOn(music, m_value != 0);
  SetOn(sound, s_value != 0);

  Show(webGLSound, false);
  Show(musicButton, true);
  Show(soundButton, true);
  // The privacy settings are the advertising's: without advertisements there are none.
  Show(privacySettingsButton, AdManager::advertisingEnabled);
  Show(FPSCounter, true);

  AudioMixer& mixer = AudioMixer::Main();
  // A stored 80 becomes -80 dB, and a stored 0 leaves the music at 0 dB.
  mixer.SetFloat("music_volume", static_cast<float>(-m_value));
  mixer.SetFloat("music_pitch", 1.0f);
  mixer.SetFloat("other_pitch", 1.0f);
  mixer.SetFloat("explosion_pitch", 1.0f);
  SetSoundEffects(static_cast<float>(-s_value));
}

void SettingsMenuNew::MusicOnValueChange() {
  const bool on = IsOn(music);
  Prefs::SetInt(PlayerPrefsHelper::MusicID, on ? kMuted : 0);
  m_value = Prefs::GetInt(PlayerPrefsHelper::MusicID);
  AudioMixer::Main().SetFloat("music_volume", static_cast<float>(-m_value));
  Log::Info("music muted: {} (sm = {})", on, m_value);
}

void SettingsMenuNew::SounOnValueChange() {
  Prefs::SetInt(PlayerPrefsHelper::SoundID, IsOn(sound) ? kMuted : 0);
  s_value = Prefs::GetInt(PlayerPrefsHelper::SoundID);
  SetSoundEffects(static_cast<float>(-s_value));
}

// The switch is built as a mute switch, so a stored 1 stands for vibration silenced and 0 for
// vibration on.
void SettingsMenuNew::VibrationOnValueChange() {
  Prefs::SetInt(PlayerPrefsHelper::VibroID, IsOn(vibration) ? 1 : 0);
}

// The stored value is inverted: on stores 0 and sets the listener to full volume, off stores 1 and
// silences it. noSouds is true exactly when the switch is off.
void SettingsMenuNew::WebSoundOnvalueChange() {
  const bool on = IsOn(webGLtoggle);
  Prefs::SetInt(PlayerPrefsHelper::WebSoundID, on ? 0 : 1);
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
  AdManager::noSouds = !on;
}

// The switch does its ordinary work on every change, the gesture's included, so six changes leave
// it in the state it started from.
void SettingsMenuNew::FPSOnvalueChange() {
  const bool on = IsOn(FPStoggle);
  QualitySettingsMenu::isShowFPS = on;
  Prefs::SetInt(kFpsKey, on ? 1 : 0);
  PlatformManager* manager = PlatformManager::I.get();
  if (manager) manager->CheckFPS();

  // Changes one to five stop here with the count kept; the sixth goes on to check the fingers.
  if (++count_fps_clicks < kConsoleSwitchChanges) return;
  const Touchscreen* touch = InputSystem::Main().touchscreen();
  // Without a touch screen the finger count is 0, so the gesture cannot succeed.
  const int fingers = touch ? touch->pressedTouchCount() : 0;
  if (fingers >= kConsoleFingers) {
    Log::Info("DevMenu: unlocked!");
    if (manager) manager->ShowDevLogsAndFPS();
    // The mediation's debugger comes with the advertising; the desktop build has none.
  }
  // Reset whether or not enough fingers were down, so after a failed sixth change six more are
  // needed.
  count_fps_clicks = 0;
}

void SettingsMenuNew::PrivacySettings() {
  Log::Info("privacy settings: the advertising's own screen");
}

// Names are given as strings, so renaming a member in C++ does not by itself change the name it is
// registered under.
void SettingsMenuNew::Reflect(TypeBuilder<SettingsMenuNew>& t) {
  t.Field("music", &SettingsMenuNew::music);
  t.Field("sound", &SettingsMenuNew::sound);
  t.Field("vibration", &SettingsMenuNew::vibration);
  t.Field("webGLtoggle", &SettingsMenuNew::webGLtoggle);
  t.Field("FPStoggle", &SettingsMenuNew::FPStoggle);
  t.Field("musicButton", &SettingsMenuNew::musicButton);
  t.Field("soundButton", &SettingsMenuNew::soundButton);
  t.Field("vibroButton", &SettingsMenuNew::vibroButton);
  t.Field("webGLSound", &SettingsMenuNew::webGLSound);
  t.Field("FPSCounter", &SettingsMenuNew::FPSCounter);
  t.Field("privacySettingsButton", &SettingsMenuNew::privacySettingsButton);
  t.Field("m_value", &SettingsMenuNew::m_value);
  t.Field("s_value", &SettingsMenuNew::s_value);
  t.Field("count_fps_clicks", &SettingsMenuNew::count_fps_clicks);
  t.Operation("MusicOnValueChange", &SettingsMenuNew::MusicOnValueChange);
  t.Operation("SounOnValueChange", &SettingsMenuNew::SounOnValueChange);
  t.Operation("VibrationOnValueChange", &SettingsMenuNew::VibrationOnValueChange);
  t.Operation("WebSoundOnvalueChange", &SettingsMenuNew::WebSoundOnvalueChange);
  t.Operation("FPSOnvalueChange", &SettingsMenuNew::FPSOnvalueChange);
  t.Operation("PrivacySettings", &SettingsMenuNew::PrivacySettings);
}

}  // namespace fw::game
