// The audio layer's per-frame cost with a level's worth of sources, and the synthesiser's
// heavy blocks (the sound bank is made of these; a whole level track takes about a second).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/audio/SynthReverb.h"

namespace {

// One audio update a frame over state.range(0) sources, every other one 3D. Playing sources
// loop a clip; idle ones wait, silent, for their moment, as a level's sound slots and the
// engine sources of the car templates mostly do.
void AudioUpdate(benchmark::State& state, bool playing) {
  fw::AudioSystem::Main().Reset();
  const auto clip = fw::AudioClip::Create("bench", 1, 44100, std::vector<int16_t>(44100));
  std::vector<std::unique_ptr<fw::AudioPlayback>> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto& s = sources.emplace_back(std::make_unique<fw::AudioPlayback>());
    s->clip = clip;
    s->loop = true;
    s->spatialBlend = static_cast<float>(i % 2);
    s->SetWorldPosition({static_cast<float>(i), 0.0f, 0.0f});
    if (playing) s->Play();
  }
  for (auto _ : state)
    fw::AudioSystem::Main().Update(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_AudioUpdate(benchmark::State& state) {
  AudioUpdate(state, true);
}
BENCHMARK(BM_AudioUpdate)->Arg(16)->Arg(64)->Arg(256);
void BM_AudioUpdateIdle(benchmark::State& state) {
  AudioUpdate(state, false);
}
BENCHMARK(BM_AudioUpdateIdle)->Arg(64)->Arg(256);

// One second of a filtered, detuned saw pair: the inner loop of most instruments.
void BM_SynthVoice(benchmark::State& state) {
  for (auto _ : state) {
    fw::Oscillator a(fw::Waveform::Saw), b(fw::Waveform::Saw, 0.5);
    fw::Svf filter;
    fw::SampleBuffer out = fw::Generate(1.0, [&](double t) {
      const float raw = a.Next(220.0, 44100) + b.Next(221.3, 44100);
      return filter.Process(raw, 400.0 + 3000.0 * t, 1.2, 44100).low;
    });
    benchmark::DoNotOptimize(out.data().data());
  }
  state.SetItemsProcessed(state.iterations() * 44100);
}
BENCHMARK(BM_SynthVoice)->Unit(benchmark::kMillisecond);

// The room of a whole level track: stereo, 75 seconds, looped.
void BM_ReverbTrack(benchmark::State& state) {
  fw::NoiseGenerator noise(1);
  fw::SampleBuffer track = fw::SampleBuffer::Seconds(2, 75.0);
  for (float& v : track.data())
    v = noise.White() * 0.1f;
  for (auto _ : state) {
    fw::SampleBuffer copy = track;
    fw::ApplyReverb(copy, {}, true);
    benchmark::DoNotOptimize(copy.data().data());
  }
}
BENCHMARK(BM_ReverbTrack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
