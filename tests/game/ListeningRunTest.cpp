// Listens to the game: sixteen seconds of level 1 at full throttle in a window, with OpenAL Soft's
// wave writer as the sound device, so the mix a player would hear lands in a file. In that
// file the engine's note climbs as the car gathers speed, and the whole is neither silent nor
// clipped, the first jump's landing included. The music is switched off in the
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

// Where the level starts to be heard in the file (the device opens before the level).
double StartOf(const Mix& mix) {
  const auto first =
      std::find_if(mix.mono.begin(), mix.mono.end(), [](float s) { return std::fabs(s) > 1e-3f; });
  return static_cast<double>(first - mix.mono.begin()) / mix.rate;
}

// One run is heard for every property: a window run is the slow part.
TEST(Listening, LevelOneAtFullThrottle) {
  // The game gets an X server of its own when it can: on the display the whole suite shares,
  // with other games drawing, a window run was seen to crawl for minutes.
  const bool ownDisplay = std::filesystem::exists("/usr/bin/xvfb-run");
  if (!ownDisplay && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const std::string dir = MakeTempDir();
  const std::string data = dir + "/data", wav = dir + "/mix.wav", conf = dir + "/alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
  RunProgram(FW_GAME_EXECUTABLE, {"--data-dir", data, "--import-save", R"({"sm":80})"});
  // A bound on the run, so that a machine too busy to draw fails the test instead of holding
  // the suite; and few drawing threads, as the picture does not matter here.
  std::vector<std::string> args = {"300",
                                   FW_GAME_EXECUTABLE,
                                   "--data-dir",
                                   data,
                                   "--size",
                                   "160x90",
                                   "--level",
                                   "1",
                                   "--autodrive",
                                   "--seconds",
                                   std::to_string(kRunSeconds),
                                   "--result-json"};
  std::string program = "/usr/bin/timeout";
  if (ownDisplay) {
    args.insert(args.begin(), {"-a", "-s", "-screen 0 640x480x24", program});
    program = "/usr/bin/xvfb-run";
  }
  const GameRun run =
      RunProgram(program, args, {"ALSOFT_CONF=" + conf, "ALSOFT_DRIVERS=wave", "LP_NUM_THREADS=2"});
  const Mix mix = ReadMix(wav);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GT(mix.rate, 0) << "the wave writer left no file";
  ASSERT_GT(mix.mono.size(), static_cast<size_t>(mix.rate * (kRunSeconds - 2)));
  const std::vector<float>& x = mix.mono;
  const double start = StartOf(mix);
  auto at = [&](double seconds) {
    return std::min(x.size(), static_cast<size_t>((start + seconds) * mix.rate));
  };

  {
    SCOPED_TRACE("neither silent nor clipped");
    EXPECT_LT(start, 3.0) << "the level is heard late";
    // Every second is heard: the engine never drops out.
    for (int s = 0; s + 1 < kRunSeconds; ++s)
      EXPECT_GT(Rms(x, at(s), at(s + 1)), 0.005f) << "second " << s << " is silent";
    EXPECT_LT(mix.peak, 1.0f) << "the mix reaches full scale";
    const auto loud =
        std::count_if(x.begin(), x.end(), [](float s) { return std::fabs(s) > 0.98f; });
    EXPECT_LT(loud, 10) << "samples at the ceiling";
  }
  {
    SCOPED_TRACE("the engine's note climbs as the car gathers speed");
    // The starter hands over to the engine a second into the level, with the car just
    // setting off; a few seconds of full throttle later it is fast.
    const std::vector<double> slow = Comb(x, at(1.2), mix.rate);
    std::vector<double> ratios;
    for (double t = 4.0; t < 8.0; t += 0.5)
      ratios.push_back(NoteRatio(slow, Comb(x, at(t), mix.rate)));
    std::string all;
    for (double r : ratios)
      all += " " + std::to_string(r);
    std::sort(ratios.begin(), ratios.end());
    EXPECT_GT(ratios[ratios.size() / 2], 1.4)
        << "the engine's note at speed against its note at the start, half second by half "
           "second:"
        << all;
  }
}

}  // namespace
}  // namespace fw::test
