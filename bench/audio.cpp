// The audio layer's per-frame cost with a level's worth of sources, and how long the sound
// bank takes to make its clips (the first start of a build pays that once).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/SoundBank.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioSystem.h"

namespace {

void BM_AudioUpdate(benchmark::State& state) {
  fw::AudioSystem::Main().Reset();
  const auto clip = fw::AudioClip::Create("bench", 1, 44100, std::vector<int16_t>(44100));
  std::vector<std::unique_ptr<fw::AudioPlayback>> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto& s = sources.emplace_back(std::make_unique<fw::AudioPlayback>());
    s->clip = clip;
    s->loop = true;
    s->spatialBlend = static_cast<float>(i % 2);
    s->SetWorldPosition({static_cast<float>(i), 0.0f, 0.0f});
    s->Play();
  }
  for (auto _ : state)
    fw::AudioSystem::Main().Update(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioUpdate)->Arg(16)->Arg(64)->Arg(256);

void BM_MakeSound(benchmark::State& state, const char* name) {
  for (auto _ : state)
    benchmark::DoNotOptimize(fw::game::SoundBank::Render(name));
}
BENCHMARK_CAPTURE(BM_MakeSound, engine_rev, "engine_rev")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, explosion, "explosion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, ambience_sea, "ambience_sea")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, music_level_1, "music_level_1")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_MakeWholeBank(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& s : fw::game::SoundBank::All())
      benchmark::DoNotOptimize(fw::game::SoundBank::Render(s.name));
  }
}
BENCHMARK(BM_MakeWholeBank)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
