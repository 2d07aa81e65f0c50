#pragma once
// The working buffer of the sound synthesiser: float samples, interleaved when stereo, and
// the few operations every sound is built from (mixing in at a frame, gain, fades, peak
// normalising, folding a tail back onto the start so a loop has no seam).
//
// Samples are floats in [-1, 1] for full scale; a clip is converted to 16 bits only at the
// end, so intermediate sums may exceed full scale freely.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

class SampleBuffer {
 public:
  static constexpr int kDefaultRate = 44100;

  SampleBuffer() = default;
  SampleBuffer(int channels, int64_t frames, int sampleRate = kDefaultRate);
  /// A buffer long enough for `seconds` (rounded to the nearest frame).
  static SampleBuffer Seconds(int channels, double seconds, int sampleRate = kDefaultRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return channels_ ? static_cast<int64_t>(data_.size()) / channels_ : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate_; }
  /// Frames in `seconds`, rounded to the nearest frame.
  int64_t FramesFor(double seconds) const;

  float& at(int64_t frame, int channel) { return data_[frame * channels_ + channel]; }
  float at(int64_t frame, int channel) const { return data_[frame * channels_ + channel]; }
  /// Adds `value` at a frame to every channel (mono sources into any buffer); ignores frames
  /// outside the buffer.
  void Add(int64_t frame, float value);
  /// Adds a mono value panned by equal power: pan -1 left, 0 centre, +1 right.
  void AddPanned(int64_t frame, float value, float pan);

  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }
  void Resize(int64_t frames) { data_.resize(static_cast<size_t>(frames * channels_), 0.0f); }

 private:
  int channels_ = 1;
  int sampleRate_ = kDefaultRate;
  std::vector<float> data_;
};

/// A mono buffer `seconds` long whose every frame is body(t), t in seconds from its start:
/// the shape of most synthesised sounds. The body keeps its own oscillators and filters, so
/// it is called once per frame, in order.
template <class Body>
SampleBuffer Generate(double seconds, Body&& body, int sampleRate = SampleBuffer::kDefaultRate) {
  SampleBuffer out = SampleBuffer::Seconds(1, seconds, sampleRate);
  const double rate = out.sampleRate();
  for (int64_t i = 0; i < out.frames(); ++i)
    out.at(i, 0) = body(static_cast<double>(i) / rate);
  return out;
}

/// Generate() for a loop of noise-like material: made `fade` longer than `seconds`, and the
/// extra cross-faded into the start (CrossfadeLoop).
template <class Body>
SampleBuffer GenerateLoop(double seconds, double fade, Body&& body,
                          int sampleRate = SampleBuffer::kDefaultRate);

/// Mixes `source` into `target` starting at `atFrame`, scaled by `gain`. A mono source goes
/// to every channel of a stereo target (panned when `pan` is not 0); a stereo source into a
/// mono target is summed to mono. Frames past the end of the target are dropped, unless
/// `wrap` is set, in which case they continue from the start (a loop's tail).
void MixInto(SampleBuffer& target, const SampleBuffer& source, int64_t atFrame, float gain = 1.0f,
             float pan = 0.0f, bool wrap = false);

void ApplyGain(SampleBuffer& buffer, float gain);
/// Largest absolute sample.
float Peak(const SampleBuffer& buffer);
/// Root mean square over every sample.
float Rms(const SampleBuffer& buffer);
/// Scales the buffer so its peak is `targetPeak` (a silent buffer stays silent).
void NormalizePeak(SampleBuffer& buffer, float targetPeak);
/// Linear fades over the first / last `seconds`.
void FadeIn(SampleBuffer& buffer, double seconds);
void FadeOut(SampleBuffer& buffer, double seconds);
/// Makes the first `loopFrames` frames a seamless loop: everything after them is added back
/// onto the start (again and again if the tail is longer than the loop), then the buffer is
/// cut to `loopFrames`. A note ringing past the end of the loop so rings on into its start.
void FoldTail(SampleBuffer& buffer, int64_t loopFrames);
/// Makes a loop of noise-like material seamless by cross-fading its last `fadeFrames` into
/// its start with equal power, then cutting them off. The buffer gets shorter by fadeFrames.
void CrossfadeLoop(SampleBuffer& buffer, int64_t fadeFrames);
/// Gentle saturation: linear near 0, bending smoothly towards ±1.
float SoftClip(float x);
/// 16-bit samples, rounded and saturated.
std::vector<int16_t> ToPcm16(const SampleBuffer& buffer);

template <class Body>
SampleBuffer GenerateLoop(double seconds, double fade, Body&& body, int sampleRate) {
  SampleBuffer out = Generate(seconds + fade, body, sampleRate);
  CrossfadeLoop(out, out.frames() - out.FramesFor(seconds));
  return out;
}

}  // namespace fw
