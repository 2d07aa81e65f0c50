/*
 * Each settings object is a function-local static, built with its defaults on first use.
 */
#include "platform/render/RenderSettings.h"

namespace fw {

RenderPipelineSettings& RenderPipelineSettings::Current() {
  static RenderPipelineSettings settings;
  return settings;
}

RenderEnvironment& RenderEnvironment::Current() {
  static RenderEnvironment environment;
  return environment;
}

}  // namespace fw
