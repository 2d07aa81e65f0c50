#include "soundgen/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "SignalChecks.h"
#include "platform/audio/WavFile.h"

namespace fw::game {
namespace {

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const SoundInfo& s : SoundBank::All())
    names.emplace_back(s.name);
  return names;
}

SampleBuffer FromPcm(const std::vector<int16_t>& pcm, int channels) {
  SampleBuffer b(channels, static_cast<int64_t>(pcm.size()) / channels);
  for (size_t i = 0; i < pcm.size(); ++i)
    b.data()[i] = pcm[i] / 32768.0f;
  return b;
}

// Every sound of the bank, one test each: made as promised, audible, within full scale, the
// same every time it is made, and, if it is a loop, without a seam.
class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsSoundAndRepeatable) {
  const std::string& name = GetParam();
  const SoundInfo info = *SoundBank::Info(name);
#ifdef FW_SANITIZED
  // The full-length music takes minutes under the sanitizers; the release run checks it, and
  // the short sounds here run the same code.
  if (info.frames > 20 * SoundBank::kSampleRate)
    GTEST_SKIP() << "long music is checked in the release run";
#endif
  const std::vector<int16_t> pcm = *SoundBank::Render(name);
  ASSERT_EQ(static_cast<int64_t>(pcm.size()), info.frames * info.channels);

  int peak = 0;
  double sum = 0.0, square = 0.0;
  for (int16_t s : pcm) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += s;
    square += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(square / static_cast<double>(pcm.size())) / 32768.0;
  EXPECT_GT(rms, 0.01) << "too quiet to be heard in a mix";
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32767) << "reaches full scale: clipped";
  EXPECT_LT(std::fabs(sum / static_cast<double>(pcm.size())) / 32768.0, 0.02) << "offset from zero";

  // Made again after another sound: no state leaks from one sound into the next.
  const uint64_t first = HashSamples(pcm);
  SoundBank::Render(name == "coin" ? "ui_click" : "coin");
  EXPECT_EQ(HashSamples(*SoundBank::Render(name)), first);

  if (info.loops) {
    const SeamReport seam = MeasureSeam(FromPcm(pcm, info.channels));
    EXPECT_TRUE(seam.seamless()) << "seam step " << seam.seamStep << " (inside "
                                 << seam.interiorStep << "), spectral change " << seam.seamChange
                                 << " dB (inside " << seam.interiorChange << " dB)";
  }
}

INSTANTIATE_TEST_SUITE_P(Bank, EverySound, ::testing::ValuesIn(AllNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(SoundBankTest, EngineLoopsStayCleanAcrossThePitchRange) {
  // Pitched up to 3.6, whatever lies above a 3.6th of the top of the band would alias.
  for (const char* name : {"engine_rev", "engine_idle"}) {
    SCOPED_TRACE(name);
    const SampleBuffer loop = *SoundBank::Synthesize(name);
    EXPECT_LT(PowerAbove(loop.data(), loop.sampleRate(), loop.sampleRate() / 2.0 / 3.6), 1e-3);
    // ...and at half pitch there is still body: most of the power is above 40 Hz.
    EXPECT_LT(1.0 - PowerAbove(loop.data(), loop.sampleRate(), 80.0), 0.5);
  }
}

TEST(SoundBankTest, HasTheMusicTheGameNeeds) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
    bool loops;
  };
  const Case cases[] = {
      {"music_level_1", 60, 120, true},   {"music_level_2", 60, 120, true},
      {"music_level_3", 60, 120, true},   {"music_menu_intro", 2, 30, false},
      {"music_menu_loop", 15, 120, true}, {"ambience_sea", 10, 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto info = SoundBank::Info(c.name);
    ASSERT_TRUE(info);
    const double seconds = static_cast<double>(info->frames) / SoundBank::kSampleRate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->loops, c.loops);
  }
}

class SoundBankCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own per test: the bank clears old versions once per folder and run.
    root_ = std::filesystem::path(testing::TempDir()) /
            (std::string("sound_cache_") +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    dir_ = root_ / ("sounds-" + std::to_string(SoundBank::kVersion));
    SoundBank::SetCacheDir(dir_.string());
    SoundBank::ClearMemory();
  }
  void TearDown() override {
    SoundBank::SetCacheDir("");
    SoundBank::ClearMemory();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_, dir_;
};

TEST_F(SoundBankCacheTest, GettingAClipMakesNothingUntilItIsHeard) {
  const AudioClipPtr clip = SoundBank::Get("music_level_1");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->loaded());
  EXPECT_EQ(clip->samples(), SoundBank::Info("music_level_1")->frames);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_FALSE(std::filesystem::exists(dir_));
  EXPECT_EQ(SoundBank::Get("music_level_1"), clip);  // one clip per name
  EXPECT_EQ(SoundBank::Get("no_such_sound"), nullptr);
}

TEST_F(SoundBankCacheTest, MadeOnceThenReadFromTheCache) {
  const std::string path = (dir_ / "coin.wav").string();
  const std::vector<int16_t>& made = SoundBank::Get("coin")->data();
  EXPECT_EQ(made, *SoundBank::Render("coin"));
  ASSERT_TRUE(std::filesystem::exists(path));

  // The next start reads the file: put different, well-formed samples in it to see it is used.
  std::vector<int16_t> marked = made;
  marked[0] = 1234;
  std::string error;
  ASSERT_TRUE(WriteWavFile(path, 1, SoundBank::kSampleRate, marked, error)) << error;
  SoundBank::ClearMemory();
  EXPECT_EQ(SoundBank::Get("coin")->data()[0], 1234);

  // A damaged or mis-shaped file is made again and replaced.
  for (int damage = 0; damage < 2; ++damage) {
    if (damage == 0) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "RIFF garbage";
    } else {
      ASSERT_TRUE(WriteWavFile(path, 2, SoundBank::kSampleRate, marked, error));  // wrong shape
    }
    SoundBank::ClearMemory();
    EXPECT_EQ(SoundBank::Get("coin")->data(), *SoundBank::Render("coin"));
    auto wav = ReadWavFile(path, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->samples, *SoundBank::Render("coin"));
  }
}

TEST_F(SoundBankCacheTest, OldVersionsAreClearedAwayAndNothingElse) {
  const auto old = root_ / "sounds-0";
  const auto notOurs = root_ / "sounds-custom";
  std::filesystem::create_directories(old);
  std::filesystem::create_directories(notOurs);
  std::ofstream(old / "coin.wav") << "old";
  // Links that only look like old versions: one that leads nowhere but round in a circle,
  // and one that leads to someone's folder. Neither may stop the sound or lose that folder.
  std::filesystem::create_directory_symlink("sounds-1", root_ / "sounds-1");
  std::ofstream(notOurs / "keep.txt") << "mine";
  std::filesystem::create_directory_symlink(notOurs, root_ / "sounds-3");
  EXPECT_NO_THROW(SoundBank::Get("ui_click")->data());
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(notOurs / "keep.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "ui_click.wav"));
}

TEST_F(SoundBankCacheTest, WithoutACacheClipsAreMadeInMemory) {
  SoundBank::SetCacheDir("");
  EXPECT_EQ(SoundBank::Get("ui_hover")->data(), *SoundBank::Render("ui_hover"));
  EXPECT_FALSE(std::filesystem::exists(root_));
}

TEST_F(SoundBankCacheTest, SceneFilesFindClipsByName) {
  SoundBank::InstallAsClipResolver();
  EXPECT_EQ(ResolveAudioClip("skid"), SoundBank::Get("skid"));
  EXPECT_EQ(ResolveAudioClip("skidd"), nullptr);
  SetAudioClipResolver(nullptr);
}

TEST(SoundBankToolTest, SaysWhenItCannotWrite) {
  std::string error;
  EXPECT_FALSE(SoundBank::WriteAll("/proc/no/such/place", error));
  EXPECT_NE(error.find("/proc/no/such/place"), std::string::npos);
}

}  // namespace
}  // namespace fw::game
