/*
 * Mixes reverb and echo into a sample buffer in place, by running the sound through feedback delay
 * lines. The reverb feeds a mono mix to two differently tuned channels, one for each side and each
 * on its own thread, and changes the buffer only once both tails are complete. The echo stays on
 * the calling thread and adds its repeats as it goes. For a loop, both first push the loop's end
 * through the lines and drop the output, so the pass that is kept starts with the lines already
 * ringing.
 */
#include "platform/audio/SynthReverb.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/SynthFilter.h"

namespace fw {
namespace {

// Feedback comb: a sample comes back after one buffer length and then again every round, scaled by
// feedback. The low-pass in store_ sits inside that loop, so a higher damp dulls each round a
// little more. Feedback must stay below 1 for the tail to die away.
class Comb {
 public:
  // At least one slot, since Process() reads a slot before it looks at the wrap.
  explicit Comb(size_t length) : buffer_(std::max<size_t>(length, 1), 0.0f) {}
  float Process(float x, float feedback, float damp) {
    const float out = buffer_[index_];
    store_ = out * (1.0f - damp) + store_ * damp;
    buffer_[index_] = x + store_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return out;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
  float store_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(std::max<size_t>(length, 1), 0.0f) {}
  // An impulse of 1 leaves as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length apart,
  // which thickens the separate echoes of the combs.
  float Process(float x) {
    const float delayed = buffer_[index_];
    const float out = delayed - x;
    buffer_[index_] = x + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return out;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
};

// One reverb channel; the right one uses slightly longer lines so the tail is wide.
class ReverbChannel {
 public:
  ReverbChannel(int sampleRate, int spread) {
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr int kAllPasses[] = {556, 441, 341};
    // The lengths are in samples at 44100 Hz, and scaling keeps the delay times the same at other
    // rates: at 48000 Hz the 1116 line takes 1214 samples, or 1239 with a spread of 23.
    const double scale = sampleRate / 44100.0;
    for (int c : kCombs)
      combs_.emplace_back(static_cast<size_t>((c + spread) * scale));
    for (int a : kAllPasses)
      allPasses_.emplace_back(static_cast<size_t>((a + spread) * scale));
  }
  float Process(float x, float feedback, float damp) {
    float sum = 0.0f;
    for (Comb& c : combs_)
      sum += c.Process(x, feedback, damp);
    for (AllPass& a : allPasses_)
      sum = a.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
};

}  // namespace

namespace {

// How far back a loop's end must be run through an effect before its start, for the tail
// that rings over the seam to be there in full: until the feedback has fallen by 100 dB.
int64_t PrimeFrames(int64_t loopFrames, double feedback, double periodFrames) {
  if (feedback <= 0.0) return std::min<int64_t>(loopFrames, static_cast<int64_t>(periodFrames) + 1);
  // Solves feedback^n = 1e-5 for n: 0.35 needs about 10.97 periods, so a period of 1000 frames
  // gives 10967. The 0.999 cap keeps the divisor away from zero, and the cap at loopFrames keeps
  // the callers' start index from going negative.
  const double periods = std::log(1e-5) / std::log(std::min(feedback, 0.999));
  return std::min<int64_t>(loopFrames, static_cast<int64_t>(periods * periodFrames) + 1);
}

}  // namespace

void ApplyReverb(SampleBuffer& buffer, const ReverbSettings& s, bool looped) {
  const int channels = buffer.channels();
  const int64_t frames = buffer.frames();
  if (frames == 0) return;
  const float feedback = 0.7f + 0.28f * std::clamp(s.roomSize, 0.0f, 1.0f);
  const float damp = 0.4f * std::clamp(s.damping, 0.0f, 1.0f);
  const float wet = s.wet * 0.12f;  // the comb bank sums six lines at high feedback
  // Width 1 leaves each side its own tail (wet2 is 0); width 0 gives both sides half of each tail,
  // so they match.
  const float wet1 = wet * (0.5f + 0.5f * s.width), wet2 = wet * 0.5f * (1.0f - s.width);
  std::vector<float> input(static_cast<size_t>(frames));
  for (int64_t i = 0; i < frames; ++i) {
    input[static_cast<size_t>(i)] =
        channels == 2 ? 0.5f * (buffer.at(i, 0) + buffer.at(i, 1)) : buffer.at(i, 0);
  }
  // 1491 is the longest entry of kCombs, the slowest to fade, and has to change with it.
  const int64_t prime =
      looped ? PrimeFrames(frames, feedback, 1491.0 * buffer.sampleRate() / 44100.0) : 0;
  // The two sides of the room are independent, so they are worked out side by side.
  std::vector<float> tails[2];
  // Runs on two threads at once: both only read input, and each fills its own entry of tails.
  auto side = [&](int which) {
    ReverbChannel room(buffer.sampleRate(), which ? 23 : 0);
    for (int64_t i = frames - prime; i < frames; ++i)
      room.Process(input[static_cast<size_t>(i)], feedback, damp);
    std::vector<float>& tail = tails[which];
    tail.resize(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i)
      tail[static_cast<size_t>(i)] = room.Process(input[static_cast<size_t>(i)], feedback, damp);
  };
  std::thread right(side, 1);
  side(0);
  right.join();
  for (int64_t i = 0; i < frames; ++i) {
    const float l = tails[0][static_cast<size_t>(i)], r = tails[1][static_cast<size_t>(i)];
    if (channels == 2) {
      buffer.at(i, 0) = buffer.at(i, 0) * s.dry + l * wet1 + r * wet2;
      buffer.at(i, 1) = buffer.at(i, 1) * s.dry + r * wet1 + l * wet2;
    } else {
      buffer.at(i, 0) = buffer.at(i, 0) * s.dry + (l + r) * 0.5f * wet;
    }
  }
}

void ApplyEcho(SampleBuffer& buffer, const EchoSettings& s, bool looped) {
  const int channels = buffer.channels();
  const int64_t frames = buffer.frames();
  const size_t delay = static_cast<size_t>(std::max<int64_t>(buffer.FramesFor(s.delaySeconds), 1));
  if (frames == 0) return;
  std::vector<float> lines[2] = {std::vector<float>(delay, 0.0f), std::vector<float>(delay, 0.0f)};
  OnePole tone[2];
  for (OnePole& t : tone)
    t.SetCutoff(s.lowPassHz, buffer.sampleRate());
  // Each frame is read before it is written, and the priming pass only reads, so the dry
  // signal needs no copy.
  const SampleBuffer& dry = buffer;
  const bool pingPong = s.pingPong && channels == 2;
  size_t index = 0;
  const int64_t prime = looped ? PrimeFrames(frames, s.feedback, static_cast<double>(delay)) : 0;
  // Pass 0 primes, pass 1 is kept; lines, tone and index carry over from one to the other.
  for (int pass = looped ? 0 : 1; pass < 2; ++pass) {
    const bool keep = pass == 1;
    for (int64_t i = keep ? 0 : frames - prime; i < frames; ++i) {
      const float outL = lines[0][index];
      const float outR = channels == 2 ? lines[1][index] : 0.0f;
      if (pingPong) {
        // Only the left line takes the input and each line feeds the other, so with feedback 0.35
        // the repeats go left at 1, right at 0.35, left at 0.1225, before tone and wet.
        const float in = 0.5f * (dry.at(i, 0) + dry.at(i, 1));
        lines[0][index] = tone[0].LowPass(in + outR * s.feedback);
        lines[1][index] = tone[1].LowPass(outL * s.feedback);
      } else {
        for (int c = 0; c < channels; ++c) {
          const float out = lines[c][index];
          lines[c][index] = tone[c].LowPass(dry.at(i, c) + out * s.feedback);
        }
      }
      if (++index == delay) index = 0;
      if (!keep) continue;
      buffer.at(i, 0) += outL * s.wet;
      if (channels == 2) buffer.at(i, 1) += outR * s.wet;
    }
  }
}

}  // namespace fw
