/*
 * Starts the object's own source on every enable, then seeks to startTime; without a source
 * nothing happens.
 */
#include "audio/SoundStartFrom.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void SoundStartFrom::OnEnable() {
  source = GetComponent<AudioSource>();
  if (!source) return;
  source->Play();
  source->SetTime(startTime);
}

void SoundStartFrom::Reflect(TypeBuilder<SoundStartFrom>& t) {
  t.Field("startTime", &SoundStartFrom::startTime);
}

}  // namespace fw::game
