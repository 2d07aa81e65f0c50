#include "menu/MenuMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "soundgen/SoundBank.h"

namespace fw::game {

void MenuMusic::OnStart() {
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
