#include "platform/audio/AudioOutput.h"

#include <string>
#include <vector>

#include "AudioTestUtil.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

// Collects the log while alive.
class LogCapture {
 public:
  LogCapture()
      : handle_(
            Log::AddSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); })) {}
  ~LogCapture() { Log::RemoveSink(handle_); }
  bool Has(std::string_view part) const {
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int handle_;
  std::vector<std::string> lines_;
};

TEST(AudioOutputTest, HeadlessRunsUseTheNullOutput) {
  LogCapture log;
  auto output = OpenAudioOutput(true);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->name(), "null");
  EXPECT_TRUE(log.Has("headless"));
}

TEST(AudioOutputTest, FallsBackToTheNullOutputWhenNoDeviceOpens) {
  LogCapture log;
  auto output = OpenAudioOutput(false, "no such sound card");
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->name(), "null");
  EXPECT_TRUE(log.Has("\"no such sound card\" could not be opened"));
  EXPECT_TRUE(log.Has("without sound"));
}

// With a device (the test suite runs OpenAL's null driver, which swallows the sound), the
// game plays through OpenAL: sources are started, paused, moved, ended and stopped on it.
class OpenAlOutputTest : public AudioTest {};

TEST_F(OpenAlOutputTest, PlaysThroughADevice) {
  auto output = OpenAudioOutput(false);
  if (output->name() != "OpenAL") GTEST_SKIP() << "no audio device here";
  AudioSystem::Main().SetBackend(std::move(output));
  std::vector<int16_t> tone(4410);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<int16_t>((i % 100) * 300 - 15000);
  const AudioClipPtr clip = AudioClip::Create("tone", 1, 44100, tone);
  AudioPlayback music, effect, spatial;
  music.clip = clip;
  music.loop = true;
  effect.clip = clip;
  spatial.clip = clip;
  spatial.spatialBlend = 1.0f;
  spatial.SetWorldPosition({3.0f, 0.0f, 0.0f});
  music.Play();
  effect.Play();
  spatial.Play();
  effect.PlayOneShot(clip, 0.5f);
  for (int frame = 0; frame < 20; ++frame) {
    if (frame == 3) music.SetTime(0.05f);
    if (frame == 5) AudioSystem::Main().SetListenerPaused(true);
    if (frame == 7) AudioSystem::Main().SetListenerPaused(false);
    if (frame == 9) music.pitch = 0.0f;
    if (frame == 11) music.pitch = 1.5f;
    if (frame == 13) spatial.Stop();
    AudioSystem::Main().Update(0.01);
  }
  // The short clip has ended in the system's own state whatever the device did.
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  AudioSystem::Main().SetBackend(nullptr);  // closes the device with voices still live
  AudioSystem::Main().Update(0.01);
  EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace fw
