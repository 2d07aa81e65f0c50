// The GL device's facts for GraphicsDevice::Info, read once when the device starts.

#include <SDL.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <string>
#include <utility>

#include "platform/render/GlObjects.h"
#include "platform/render/GraphicsDeviceInfo.h"

namespace fw::gl {
namespace {

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Graphics memory in MB: the NVIDIA and AMD queries, then Mesa's renderer query (which also
// answers for llvmpipe, with the share of system memory it may use); 0 when none answers.
int VideoMemoryMB() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(0x9047 /* GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX */, &kb);
    if (kb > 0) return kb / 1024;
  }
  if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
    GLint free[4] = {};
    glGetIntegerv(0x87FC /* GL_TEXTURE_FREE_MEMORY_ATI */, free);
    if (free[0] > 0) return free[0] / 1024;
  }
  // Only under a GLX context: the window's and the hidden context's are GLX on X11.
  if (glXGetCurrentContext() != nullptr) {
    Display* display = glXGetCurrentDisplay();
    if (display &&
        epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) {
      unsigned int mb = 0;
      if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VIDEO_MEMORY_MESA, &mb) && mb > 0)
        return static_cast<int>(mb);
    }
  }
  return 0;
}

}  // namespace

void ReadDeviceInfo() {
  GraphicsDeviceInfo info;
  info.name = GlText(GL_RENDERER);
  info.vendor = GlText(GL_VENDOR);
  info.version = GlText(GL_VERSION);
  info.shaderLevel = GraphicsDevice::ShaderLevelOfGlVersion(info.version);
  info.memoryMB = VideoMemoryMB();
  info.processorCount = SDL_GetCPUCount();
  info.software = IsSoftwareRenderer(info.name);
  info.present = true;
  GraphicsDevice::SetInfo(std::move(info));
}

}  // namespace fw::gl
