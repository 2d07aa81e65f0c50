// Listens to the game: sixteen seconds of level 1 at full throttle in a window, with OpenAL Soft's
// wave writer as the sound device, so the mix a player would hear lands in a file. In that
// file the engine's note climbs as the car gathers speed, the landing after the first jump
// thumps, and the whole is neither silent nor clipped. The music is switched off in the
// profile so that the engine is what is heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "platform/audio/AudioClip.h"
#include "soundgen/SoundBank.h"

namespace fw::test {
namespace {

// Long enough for the first jump: at full throttle the car lands after it at about 14 s.
constexpr int kRunSeconds = 16;

struct Mix {
  int rate = 0;
  std::vector<float> mono;  ///< the channels averaged
  float peak = 0.0f;        ///< the largest sample of any channel
};

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
uint16_t U16(const std::string& b, size_t at) {
  uint16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// The wave writer's file: 32-bit float or 16-bit PCM, plain or extensible header.
Mix ReadMix(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Mix mix;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return mix;
  int channels = 0, bits = 0;
  bool isFloat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    size_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt " && size >= 16) {
      uint16_t tag = U16(b, body);
      channels = U16(b, body + 2);
      mix.rate = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
      if (tag == 0xFFFE && size >= 40) tag = U16(b, body + 24);  // the sub-format's tag
      isFloat = tag == 3;
    } else if (id == "data" && channels > 0) {
      // A writer stopped by the game's exit may not have patched the length in.
      size = std::min(size, b.size() - body);
      const size_t frameBytes = static_cast<size_t>(channels * bits / 8);
      for (size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
          float s = 0.0f;
          if (isFloat && bits == 32) {
            std::memcpy(&s, b.data() + f + static_cast<size_t>(c) * 4, 4);
          } else if (!isFloat && bits == 16) {
            s = static_cast<int16_t>(U16(b, f + static_cast<size_t>(c) * 2)) / 32768.0f;
          }
          mix.peak = std::max(mix.peak, std::fabs(s));
          sum += s;
        }
        mix.mono.push_back(sum / static_cast<float>(channels));
      }
      break;
    }
    at = body + size + (size & 1);
  }
  return mix;
}

float Rms(const std::vector<float>& x, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i)
    sum += static_cast<double>(x[i]) * x[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

// How far the engine's note moved between two stretches of the mix, as a factor. An engine's
// partials are whole multiples of its note and all move with it, while the exhaust's
// resonances that colour them stay put; so the fine comb of the spectrum, with its coarse
// shape taken out, slides along a logarithmic frequency axis by the change of the note. The
// slide is found by cross-correlating the two combs.
constexpr int kBinsPerOctave = 96;
constexpr double kLowestHz = 20.0;
constexpr int kOctaves = 6;  // 20 Hz to 1280 Hz

void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * 3.14159265358979 / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

// The whitened log-frequency comb of 2^15 samples from `from`.
std::vector<double> Comb(const std::vector<float>& x, size_t from, int rate) {
  constexpr size_t kN = 1 << 15;
  std::vector<std::complex<double>> a(kN);
  for (size_t i = 0; i < kN && from + i < x.size(); ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * static_cast<double>(i) / kN);
    a[i] = x[from + i] * hann;
  }
  Fft(a);
  const double binHz = static_cast<double>(rate) / kN;
  std::vector<double> comb(kBinsPerOctave * kOctaves);
  for (size_t b = 0; b < comb.size(); ++b) {
    const double hz = kLowestHz * std::exp2(static_cast<double>(b) / kBinsPerOctave);
    const double at = hz / binHz;
    const auto i = static_cast<size_t>(at);
    const double frac = at - static_cast<double>(i);
    const double mag = std::abs(a[i]) * (1.0 - frac) + std::abs(a[i + 1]) * frac;
    comb[b] = std::log(mag + 1e-9);
  }
  // The coarse shape (a third of an octave either side) out, the comb left.
  std::vector<double> white(comb.size());
  constexpr int kSpan = kBinsPerOctave / 3;
  for (size_t b = 0; b < comb.size(); ++b) {
    double sum = 0.0;
    int count = 0;
    for (int k = -kSpan; k <= kSpan; ++k) {
      const auto j = static_cast<long>(b) + k;
      if (j < 0 || j >= static_cast<long>(comb.size())) continue;
      sum += comb[static_cast<size_t>(j)];
      ++count;
    }
    white[b] = comb[b] - sum / count;
  }
  return white;
}

// The factor by which the note of `later` stands above that of `earlier` (from a half to four).
double NoteRatio(const std::vector<double>& earlier, const std::vector<double>& later) {
  int bestShift = 0;
  double best = -1e300;
  for (int shift = -kBinsPerOctave; shift <= 2 * kBinsPerOctave; ++shift) {
    double sum = 0.0;
    int count = 0;
    for (size_t b = 0; b < earlier.size(); ++b) {
      const long j = static_cast<long>(b) + shift;
      if (j < 0 || j >= static_cast<long>(later.size())) continue;
      sum += earlier[b] * later[static_cast<size_t>(j)];
      ++count;
    }
    // Only shifts that keep most of the range in view count.
    if (count < static_cast<int>(earlier.size()) / 2) continue;
    const double score = sum / count;
    if (score > best) {
      best = score;
      bestShift = shift;
    }
  }
  return std::exp2(static_cast<double>(bestShift) / kBinsPerOctave);
}

// The mix and a clip averaged down to a quarter of their rate: a thud lives low.
std::vector<float> Quarter(const std::vector<float>& x) {
  std::vector<float> y;
  for (size_t i = 0; i + 4 <= x.size(); i += 4)
    y.push_back((x[i] + x[i + 1] + x[i + 2] + x[i + 3]) * 0.25f);
  return y;
}

// Where the mix looks most like `clip` (normalised cross-correlation of the clip's first
// samples against every stretch of the mix from `from` on): the best match, 0 to 1.
float BestMatch(const std::vector<float>& mix, const std::vector<float>& clip, size_t from) {
  double clipEnergy = 0.0;
  for (float c : clip)
    clipEnergy += static_cast<double>(c) * c;
  if (clipEnergy <= 0.0 || mix.size() < clip.size()) return 0.0f;
  float best = 0.0f;
  double windowEnergy = 0.0;
  for (size_t i = from; i < from + clip.size() && i < mix.size(); ++i)
    windowEnergy += static_cast<double>(mix[i]) * mix[i];
  for (size_t at = from; at + clip.size() < mix.size(); ++at) {
    double dot = 0.0;
    for (size_t k = 0; k < clip.size(); ++k)
      dot += static_cast<double>(mix[at + k]) * clip[k];
    if (windowEnergy > 1e-12) {
      best = std::max(best, static_cast<float>(dot / std::sqrt(windowEnergy * clipEnergy)));
    }
    windowEnergy += static_cast<double>(mix[at + clip.size()]) * mix[at + clip.size()] -
                    static_cast<double>(mix[at]) * mix[at];
  }
  return best;
}

class Listening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    dir_ = new std::string(MakeTempDir());
    const std::string data = *dir_ + "/data", wav = *dir_ + "/mix.wav",
                      conf = *dir_ + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
    RunProgram(FW_GAME_EXECUTABLE, {"--data-dir", data, "--import-save", R"({"sm":80})"});
    run_ = new GameRun(
        RunProgram(FW_GAME_EXECUTABLE,
                   {"--data-dir", data, "--size", "320x180", "--level", "1", "--autodrive",
                    "--seconds", std::to_string(kRunSeconds), "--result-json"},
                   {"ALSOFT_CONF=" + conf, "ALSOFT_DRIVERS=wave"}));
    mix_ = new Mix(ReadMix(wav));
  }
  static void TearDownTestSuite() {
    if (dir_) std::filesystem::remove_all(*dir_);
    delete dir_;
    delete run_;
    delete mix_;
    dir_ = nullptr;
    run_ = nullptr;
    mix_ = nullptr;
  }
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ASSERT_EQ(run_->status, 0) << run_->err;
    ASSERT_GT(mix_->rate, 0) << "the wave writer left no file";
    ASSERT_GT(mix_->mono.size(), static_cast<size_t>(mix_->rate * (kRunSeconds - 2)));
  }
  // Where the level starts to be heard in the file (the device opens before the level).
  double Start() const {
    const std::vector<float>& x = mix_->mono;
    const auto first =
        std::find_if(x.begin(), x.end(), [](float s) { return std::fabs(s) > 1e-3f; });
    return static_cast<double>(first - x.begin()) / mix_->rate;
  }
  size_t At(double seconds) const {
    return std::min(mix_->mono.size(), static_cast<size_t>(seconds * mix_->rate));
  }

  static inline std::string* dir_ = nullptr;
  static inline GameRun* run_ = nullptr;
  static inline Mix* mix_ = nullptr;
};

TEST_F(Listening, TheMixIsNeitherSilentNorClipped) {
  const std::vector<float>& x = mix_->mono;
  // Every second after the start is heard: the engine never drops out.
  const double start = Start();
  EXPECT_LT(start, 3.0) << "the level is heard late";
  for (int s = 0; s + 1 < kRunSeconds; ++s) {
    EXPECT_GT(Rms(x, At(start + s), At(start + s + 1)), 0.005f) << "second " << s << " is silent";
  }
  EXPECT_LT(mix_->peak, 1.0f) << "the mix reaches full scale";
  const auto loud = std::count_if(x.begin(), x.end(), [](float s) { return std::fabs(s) > 0.98f; });
  EXPECT_LT(loud, 10) << "samples at the ceiling";
}

TEST_F(Listening, TheEnginesNoteClimbsAsTheCarGathersSpeed) {
  // The starter hands over to the engine a second into the level, with the car just setting
  // off; a few seconds of full throttle later it is fast.
  const double start = Start();
  const std::vector<double> slow = Comb(mix_->mono, At(start + 1.2), mix_->rate);
  std::vector<double> ratios;
  for (double t = 4.0; t < 8.0; t += 0.5)
    ratios.push_back(NoteRatio(slow, Comb(mix_->mono, At(start + t), mix_->rate)));
  std::string all;
  for (double r : ratios)
    all += " " + std::to_string(r);
  std::sort(ratios.begin(), ratios.end());
  EXPECT_GT(ratios[ratios.size() / 2], 1.4) << "the engine's note at speed against its note "
                                               "at the start, second by second:"
                                            << all;
}

TEST_F(Listening, ALandingThumps) {
  // The thud's first tenth of a second, as the bank makes it, found in the mix over the engine
  // and everything else: not merely present but a good part of what is heard at that moment.
  const AudioClipPtr impact = game::SoundBank::Get("impact");
  ASSERT_EQ(impact->channels(), 1);
  ASSERT_EQ(impact->frequency(), mix_->rate);
  std::vector<float> clip;
  for (int64_t i = 0; i < impact->samples() && i < mix_->rate / 10; ++i)
    clip.push_back(impact->data()[static_cast<size_t>(i)] / 32768.0f);
  const float match = BestMatch(Quarter(mix_->mono), Quarter(clip), At(Start() + 1.0) / 4);
  EXPECT_GT(match, 0.45f) << "no landing's thud in the mix (best likeness " << match << ")";
}

}  // namespace
}  // namespace fw::test
