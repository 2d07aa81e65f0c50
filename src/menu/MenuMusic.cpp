#include "menu/MenuMusic.h"

#include "bootstrap/ProfileKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "soundgen/SoundBank.h"

namespace fw::game {

void MenuMusic::OnStart() {
  // The menu is heard at the player's own levels, whatever a level left the mixer at (its
  // pause silences everything but the interface and holds the pitches).
  AudioMixer& mixer = AudioMixer::Main();
  const auto music = static_cast<float>(-ReadKey(Prefs::Store(), ProfileKeys::kMusic));
  const auto sound = static_cast<float>(-ReadKey(Prefs::Store(), ProfileKeys::kSound));
  mixer.SetFloat("music_volume", music);
  mixer.SetFloat("music_pitch", 1.0f);
  mixer.SetFloat("other_volume", sound);
  mixer.SetFloat("other_pitch", 1.0f);
  mixer.SetFloat("ui_volume", sound);
  mixer.SetFloat("explosion_volume", sound);
  mixer.SetFloat("explosion_pitch", 1.0f);
  if (!source) return;
  source->clip = SoundBank::Get("music_menu_intro");
  source->loop = false;
  source->Play();
}

void MenuMusic::Update() {
  if (looping || !source || source->isPlaying()) return;
  // The intro has ended: the loop carries on where it left off, without a seam.
  source->clip = SoundBank::Get("music_menu_loop");
  source->loop = true;
  source->Play();
  looping = true;
}

void MenuMusic::Reflect(TypeBuilder<MenuMusic>& t) {
  t.Field("source", &MenuMusic::source);
  t.Field("looping", &MenuMusic::looping);
}

}  // namespace fw::game
