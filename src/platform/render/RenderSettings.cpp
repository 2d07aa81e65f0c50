#include "platform/render/RenderSettings.h"

#include "platform/core/StaticResets.h"

namespace fw {

RenderPipelineSettings& RenderPipelineSettings::Current() {
  static RenderPipelineSettings settings;
  return settings;
}

RenderEnvironment& RenderEnvironment::Current() {
  static RenderEnvironment environment;
  return environment;
}

namespace {
// The quality a test chose and the sky of the last level it built.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] {
  RenderPipelineSettings::Current() = {};
  RenderEnvironment::Current() = {};
});
}  // namespace

}  // namespace fw
