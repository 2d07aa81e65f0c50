#pragma once
// The settings screen's switches: music, sound effects, vibration, web sound and the frame
// counter, each stored at once and applied to the mixer or the game. The music and sound
// switches are mute switches (on means silent: 80 is stored and the group sits at -80 dB).
// Flipping the frame-counter switch a set number of times in a row while enough fingers hold
// the touch screen opens the developer console.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioMixer;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Toggle;
}
}  // namespace fw

namespace fw::game {

class SettingsMenuNew : public Behaviour {
 public:
  /// Changes of the frame-counter switch in a row that make the console gesture, and the
  /// fingers that must hold the touch screen when the last one comes.
  static constexpr int kConsoleSwitchChanges = 6;
  static constexpr int kConsoleFingers = 3;
  /// The attenuation a mute switch stores, in decibels.
  static constexpr int kMuted = 80;

  /// The device drives motors the vibration switch can silence (the desktop's pads do; a
  /// build for a machine without any clears it, and the switch is hidden).
  static inline bool vibrationSupported = true;
  static void ResetStatics() { vibrationSupported = true; }

  Ref<ui::Toggle> music;
  Ref<ui::Toggle> sound;
  Ref<ui::Toggle> vibration;
  Ref<ui::Toggle> webGLtoggle;
  Ref<ui::Toggle> FPStoggle;
  Ref<GameObject> musicButton;
  Ref<GameObject> soundButton;
  Ref<GameObject> vibroButton;
  Ref<GameObject> webGLSound;
  Ref<GameObject> FPSCounter;
  Ref<GameObject> privacySettingsButton;
  int m_value = 0;
  int s_value = 0;
  int count_fps_clicks = 0;

  void OnStart() override;

  void MusicOnValueChange();
  void SounOnValueChange();
  void VibrationOnValueChange();
  void WebSoundOnvalueChange();
  void FPSOnvalueChange();
  /// The privacy button: the advertising manager's privacy settings.
  void PrivacySettings();

  static void Reflect(TypeBuilder<SettingsMenuNew>& t);
};

}  // namespace fw::game
