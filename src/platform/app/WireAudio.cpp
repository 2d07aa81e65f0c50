#include "platform/app/Wiring.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"

namespace fw {

void WireAudio(AppContext& context) {
  RegisterAudioTypes();
  AudioSystem& audio = AudioSystem::Main();
  audio.Reset();
  // Headless runs never open a device: they must behave the same on every machine, and a
  // test run has nothing to play to.
  audio.SetBackend(OpenAudioOutput(context.options.headless));
  // Sound follows real time (slow motion slows it only through the pitches the game sets),
  // after the frame's logic and the camera have moved.
  FrameLoop::Main().Add(FramePhase::Draw,
                        [] { AudioSystem::Main().Update(Time::unscaledDeltaTime()); });
  context.shutdown.push_back([] { AudioSystem::Main().SetBackend(nullptr); });
}

}  // namespace fw
