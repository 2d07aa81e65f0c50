/*
 * Pauses and resumes the audio listener as the window's focus and the game's pause state change;
 * the latest call decides.
 */
#include "menu/OnAplicationFocus_Menu.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// Negated, since having the focus means playing.
void OnAplicationFocus_Menu::OnApplicationFocus(bool hasFocus) {
  AudioListener::SetPause(!hasFocus);
}

void OnAplicationFocus_Menu::OnApplicationPause(bool paused) {
  AudioListener::SetPause(paused);
}

void OnAplicationFocus_Menu::Reflect(TypeBuilder<OnAplicationFocus_Menu>&) {}

}  // namespace fw::game
