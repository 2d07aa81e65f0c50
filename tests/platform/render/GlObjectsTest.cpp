// What the GL side decides from the driver's name alone.

#include "platform/render/GlObjects.h"

#include <gtest/gtest.h>

namespace fw::gl {
namespace {

// Some graphics cards also mention LLVM in their names, as the Radeon case does, so that word
// alone must not mark a renderer as software. An empty name counts as not software.
TEST(GlObjects, SoftwareRasterisersAreToldApartFromGraphicsCards) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Apple Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
  }
}

}  // namespace
}  // namespace fw::gl
