#include "platform/app/RunProfile.h"

#include <sys/resource.h>

#include <chrono>

#include "platform/app/ResultJson.h"
#include "platform/core/Scene.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are made, before main.
const Clock::time_point kLaunch = Clock::now();

int g_loadedListener = 0;

void AddOptional(ResultJson& result, const char* key, const std::optional<double>& value) {
  if (value) {
    result.Add(key, *value);
  } else {
    result.AddRaw(key, "null");
  }
}

}  // namespace

double RunProfile::SinceLaunch() {
  return std::chrono::duration<double>(Clock::now() - kLaunch).count();
}

double RunProfile::PeakResidentMB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void RunProfile::Attach() {
  SceneManager::SetLoadRequestObserver([this] { requested_ = SinceLaunch(); });
  g_loadedListener = SceneManager::AddSceneLoadedListener([this](Scene) {
    // A load inside a frame (the usual end-of-frame load) is shown by the next frame; one
    // before the loop, or between frames, by the very next frame's end.
    framesToShow_ = inFrame_ ? 2 : 1;
  });
}

void RunProfile::Detach() {
  SceneManager::SetLoadRequestObserver(nullptr);
  if (g_loadedListener) SceneManager::RemoveSceneLoadedListener(g_loadedListener);
  g_loadedListener = 0;
}

void RunProfile::FrameStarting() {
  if (!loopStart_) loopStart_ = SinceLaunch();
  inFrame_ = true;
}

void RunProfile::FrameShown() {
  inFrame_ = false;
  const double now = SinceLaunch();
  if (!firstFrame_) firstFrame_ = now;
  if (framesToShow_ > 0 && --framesToShow_ == 0 && requested_) loadSeconds_ = now - *requested_;
}

void RunProfile::LoopEnded() {
  loopEnd_ = SinceLaunch();
}

void RunProfile::AddTo(ResultJson& result) const {
  AddOptional(result, "startSeconds", firstFrame_);
  AddOptional(result, "loadSeconds", loadSeconds_);
  std::optional<double> real;
  if (loopStart_ && loopEnd_) real = *loopEnd_ - *loopStart_;
  AddOptional(result, "realSeconds", real);
  result.Add("peakResidentMB", PeakResidentMB());
}

}  // namespace fw
