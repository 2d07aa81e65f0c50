#include "platform/render/GraphicsDeviceInfo.h"

#include <cctype>
#include <thread>
#include <utility>

#include "platform/core/StaticResets.h"

namespace fw::GraphicsDevice {
namespace {

GraphicsDeviceInfo NullInfo() {
  GraphicsDeviceInfo info;
  info.name = "null";
  info.vendor = "none";
  info.version = "none";
  const unsigned cores = std::thread::hardware_concurrency();
  info.processorCount = cores > 0 ? static_cast<int>(cores) : 1;
  return info;
}

GraphicsDeviceInfo& Current() {
  static GraphicsDeviceInfo info = NullInfo();
  return info;
}

// The machine a test made up.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&ResetInfo);

}  // namespace

const GraphicsDeviceInfo& Info() {
  return Current();
}

void SetInfo(GraphicsDeviceInfo info) {
  Current() = std::move(info);
}

void ResetInfo() {
  Current() = NullInfo();
}

int ShaderLevelOfGlVersion(const std::string& version) {
  // The version text starts with "major.minor" (some drivers put "OpenGL " or "OpenGL ES "
  // first).
  size_t i = 0;
  while (i < version.size() && !std::isdigit(static_cast<unsigned char>(version[i])))
    ++i;
  int major = 0, minor = 0;
  while (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])))
    major = major * 10 + (version[i++] - '0');
  if (i < version.size() && version[i] == '.') {
    ++i;
    if (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])))
      minor = version[i] - '0';
  }
  // GL 4 brought tessellation and, from 4.3, compute: the top class. GL 3.3 is the class
  // below, older versions the one below that.
  if (major >= 4) return 50;
  if (major == 3 && minor >= 3) return 40;
  if (major == 3) return 35;
  return major > 0 ? 30 : 0;
}

}  // namespace fw::GraphicsDevice
