/*
 * Builds and shapes float samples in memory, then turns them into 16-bit ones. Sounds are written
 * with Add or AddPanned, layered with MixInto, shaped by gain and fades, and made to loop by
 * FoldTail or CrossfadeLoop, which also shorten the buffer. Sums are not limited on the way, so
 * levels should be settled before ToPcm16, which clamps whatever exceeds full scale.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

// Bad arguments are corrected, not reported: channels are forced to 1 or 2, a rate of 0 or less
// becomes the default, and negative frames give an empty buffer. data_ is sized from channels_, so
// channels_ must stay declared before it.
SampleBuffer::SampleBuffer(int channels, int64_t frames, int sampleRate)
    : channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultRate),
      data_(static_cast<size_t>(std::max<int64_t>(frames, 0) * channels_), 0.0f) {}

SampleBuffer SampleBuffer::Seconds(int channels, double seconds, int sampleRate) {
  // The rate is settled first because the frame count depends on it: 0.01 s at 44100 is 441
  // frames.
  const int rate = sampleRate > 0 ? sampleRate : kDefaultRate;
  return SampleBuffer(channels, std::llround(std::max(seconds, 0.0) * rate), rate);
}

int64_t SampleBuffer::FramesFor(double seconds) const {
  return std::llround(seconds * sampleRate_);
}

void SampleBuffer::Add(int64_t frame, float value) {
  if (frame < 0 || frame >= frames()) return;
  float* p = &data_[static_cast<size_t>(frame * channels_)];
  for (int c = 0; c < channels_; ++c)
    p[c] += value;
}

namespace {
// Equal-power pan gains for a mono value.
void PanGains(float pan, float& left, float& right) {
  // Maps pan -1..1 to an angle of 0..π/2. The centre is π/4, where cosine and sine are both 0.707
  // and the √2 below brings them to 1; hard right gives 0 and about 1.414.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  // Scaled so the centre keeps unit gain on both sides, as an unpanned mono source would.
  left = std::cos(angle) * std::numbers::sqrt2_v<float>;
  right = std::sin(angle) * std::numbers::sqrt2_v<float>;
}
}  // namespace

void SampleBuffer::AddPanned(int64_t frame, float value, float pan) {
  // A mono buffer has no sides, so pan is ignored there.
  if (channels_ == 1 || pan == 0.0f) {
    Add(frame, value);
    return;
  }
  if (frame < 0 || frame >= frames()) return;
  float left, right;
  PanGains(pan, left, right);
  data_[static_cast<size_t>(frame * 2)] += value * left;
  data_[static_cast<size_t>(frame * 2 + 1)] += value * right;
}

// Frames are matched one to one and the sample rates are not compared, so both buffers should
// share a rate.
void MixInto(SampleBuffer& target, const SampleBuffer& source, int64_t atFrame, float gain,
             float pan, bool wrap) {
  const int64_t targetFrames = target.frames();
  const int64_t n = source.frames();
  // An empty target would also make the modulo below divide by zero.
  if (targetFrames == 0 || n == 0) return;
  float left = 1.0f, right = 1.0f;
  if (source.channels() == 1 && target.channels() == 2 && pan != 0.0f) PanGains(pan, left, right);
  const int tc = target.channels(), sc = source.channels();
  float* dst = target.data().data();
  const float* src = source.data().data();
  // Mixes `count` frames from source frame `from` to target frame `to` (both in range).
  auto mix = [&](int64_t from, int64_t to, int64_t count) {
    const float* s = src + from * sc;
    float* d = dst + to * tc;
    // Equal layouts are added sample by sample; pan plays no part, even for stereo into stereo.
    if (sc == tc) {
      for (int64_t i = 0; i < count * tc; ++i)
        d[i] += s[i] * gain;
    } else if (sc == 1) {
      const float l = left * gain, r = right * gain;
      for (int64_t i = 0; i < count; ++i) {
        d[2 * i] += s[i] * l;
        d[2 * i + 1] += s[i] * r;
      }
    } else {
      // Averages both sides, so a sound equal on left and right keeps its level.
      for (int64_t i = 0; i < count; ++i)
        d[i] += 0.5f * (s[2 * i] + s[2 * i + 1]) * gain;
    }
  };
  if (!wrap) {
    // A negative atFrame skips the start of the source: at -3, source frame 3 lands on target
    // frame 0.
    const int64_t first = std::max<int64_t>(0, -atFrame);
    const int64_t last = std::min<int64_t>(n, targetFrames - atFrame);
    if (last > first) mix(first, atFrame + first, last - first);
    return;
  }
  int64_t to = atFrame % targetFrames;
  // The remainder keeps the sign of atFrame: -1 in a target of 8 frames becomes 7.
  if (to < 0) to += targetFrames;
  for (int64_t from = 0; from < n;) {
    // Copies up to the target's end, then goes on from 0. Twelve frames into a target of 8 from
    // frame 5 go in runs of 3, 8 and 1.
    const int64_t count = std::min(n - from, targetFrames - to);
    mix(from, to, count);
    from += count;
    to = 0;
  }
}

void ApplyGain(SampleBuffer& buffer, float gain) {
  for (float& v : buffer.data())
    v *= gain;
}

float Peak(const SampleBuffer& buffer) {
  float peak = 0.0f;
  for (float v : buffer.data())
    peak = std::max(peak, std::fabs(v));
  return peak;
}

float Rms(const SampleBuffer& buffer) {
  if (buffer.data().empty()) return 0.0f;
  // Summed in double so that long buffers do not lose small squares to rounding.
  double sum = 0.0;
  for (float v : buffer.data())
    sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.data().size())));
}

void NormalizePeak(SampleBuffer& buffer, float targetPeak) {
  const float peak = Peak(buffer);
  // Scales up as well as down; the test avoids dividing by the zero peak of silence.
  if (peak > 0.0f) ApplyGain(buffer, targetPeak / peak);
}

void FadeIn(SampleBuffer& buffer, double seconds) {
  const int64_t n = std::min(buffer.FramesFor(seconds), buffer.frames());
  for (int64_t i = 0; i < n; ++i) {
    // Over 4 frames the gains are 0, 0.25, 0.5 and 0.75, and the next frame is untouched.
    const float g = static_cast<float>(i) / static_cast<float>(n);
    for (int c = 0; c < buffer.channels(); ++c)
      buffer.at(i, c) *= g;
  }
}

void FadeOut(SampleBuffer& buffer, double seconds) {
  const int64_t total = buffer.frames();
  const int64_t n = std::min(buffer.FramesFor(seconds), total);
  for (int64_t i = 0; i < n; ++i) {
    // The last frame reaches exactly 0 so a one-shot never ends on a step.
    const float g = static_cast<float>(i) / static_cast<float>(n);
    for (int c = 0; c < buffer.channels(); ++c)
      buffer.at(total - 1 - i, c) *= g;
  }
}

void FoldTail(SampleBuffer& buffer, int64_t loopFrames) {
  const int64_t total = buffer.frames();
  if (loopFrames <= 0 || loopFrames >= total) {
    // A loop at least as long as the buffer has no tail to fold, so it is only padded with
    // silence.
    if (loopFrames > 0) buffer.Resize(loopFrames);
    return;
  }
  for (int64_t i = loopFrames; i < total; ++i) {
    // With 10 frames and a loop of 4, frames 4 to 9 go to 0, 1, 2, 3, 0 and 1. Writes stay below
    // loopFrames and reads at or above it, so no tail frame is altered before use.
    const int64_t t = i % loopFrames;
    for (int c = 0; c < buffer.channels(); ++c)
      buffer.at(t, c) += buffer.at(i, c);
  }
  buffer.Resize(loopFrames);
}

void CrossfadeLoop(SampleBuffer& buffer, int64_t fadeFrames) {
  const int64_t total = buffer.frames();
  // At most half the buffer, so the faded start never overlaps the tail it reads from.
  fadeFrames = std::clamp<int64_t>(fadeFrames, 0, total / 2);
  if (fadeFrames == 0) return;
  // With 1000 frames and a fade of 100 the loop is 900 long. Its last frame, 899, is followed by
  // frame 0, which is now almost wholly the old frame 900.
  const int64_t loop = total - fadeFrames;
  for (int64_t i = 0; i < fadeFrames; ++i) {
    // At i = 0 the start is all tail (continuing from the loop's last frame), at the end of
    // the fade it is all head.
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fadeFrames);
    // The squares of the two gains add up to 1, which keeps the power of unrelated, noise-like
    // signals even through the fade.
    const float head = static_cast<float>(std::sin(x * std::numbers::pi / 2.0));
    const float tail = static_cast<float>(std::cos(x * std::numbers::pi / 2.0));
    for (int c = 0; c < buffer.channels(); ++c) {
      buffer.at(i, c) = buffer.at(i, c) * head + buffer.at(loop + i, c) * tail;
    }
  }
  buffer.Resize(loop);
}

float SoftClip(float x) {
  // A rational fit of tanh: the same gentle knee, a fraction of the cost. It reaches ±1 at
  // ±3 with a flat slope, so clamping there leaves no corner.
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  // At 1 this gives 28 / 36, about 0.78; at 3 it gives 108 / 108 = 1, meeting the limits above.
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

std::vector<int16_t> ToPcm16(const SampleBuffer& buffer) {
  std::vector<int16_t> out(buffer.data().size());
  for (size_t i = 0; i < out.size(); ++i) {
    const float v = std::clamp(buffer.data()[i], -1.0f, 1.0f);
    // Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767. The clamp must
    // come first, or the cast could overflow.
    out[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
  }
  return out;
}

}  // namespace fw
