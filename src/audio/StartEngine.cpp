#include "audio/StartEngine.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace fw::game {
namespace {

AudioSource* Idle() {
  const SoundManager* sounds = SoundManager::Instance.get();
  return sounds ? sounds->engineIdle.get() : nullptr;
}

}  // namespace

void StartEngine::OnStart() {
  if (startEngine) startEngine->Play();
}

void StartEngine::Update() {
  AudioSource* idle = Idle();
  if (idle && idle->isPlaying()) idle->Stop();
  // A starter that has already finished (or never had a clip) has caught as well.
  const bool caught = !startEngine || !startEngine->isPlaying() || startEngine->time() > kCaught;
  if (!caught) return;
  if (idle) idle->Play();
  SetEnabled(false);
}

void StartEngine::Reflect(TypeBuilder<StartEngine>& t) {
  t.Field("startEngine", &StartEngine::startEngine);
}

}  // namespace fw::game
