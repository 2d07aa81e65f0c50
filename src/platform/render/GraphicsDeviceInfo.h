#pragma once
// What the game may learn about the machine it draws on, for choosing a graphics quality on the
// first start: the GPU's name, vendor and driver version as the driver gives them, a shader
// level in the familiar steps (30, 35, 40, 45, 50), the graphics memory and the processor
// cores. The GL device fills it in when it starts; without one (headless runs, tests) it is the
// null device's, which tests may replace.

#include <string>

namespace fw {

struct GraphicsDeviceInfo {
  std::string name;     ///< the GPU or rasteriser ("llvmpipe (LLVM 15.0.7, 256 bits)")
  std::string vendor;   ///< who made the driver or GPU ("Mesa", "NVIDIA Corporation")
  std::string version;  ///< the API and driver version ("4.5 (Core Profile) Mesa 23.2.1")
  int shaderLevel = 0;  ///< 50 for a GL 4 class GPU, 40 for GL 3.3 core
  int memoryMB = 0;     ///< graphics memory, 0 when the driver does not tell
  int processorCount = 1;
  bool software = false;  ///< drawn on the processor (llvmpipe, SwiftShader, ...)
  /// A device that draws (false for the null device of runs without a window).
  bool present = false;
};

namespace GraphicsDevice {

/// The device in use.
const GraphicsDeviceInfo& Info();
/// Replaces it (the GL device at start; tests).
void SetInfo(GraphicsDeviceInfo info);
/// Back to the null device's (no window).
void ResetInfo();

/// The shader level of a GL version text ("4.6.0 NVIDIA 535.1" -> 50, "3.3 (Core Profile)" -> 40).
int ShaderLevelOfGlVersion(const std::string& version);

}  // namespace GraphicsDevice
}  // namespace fw
