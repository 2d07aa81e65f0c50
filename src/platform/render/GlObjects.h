#pragma once
// Small owners of OpenGL objects used inside the GL renderer: shader programs, frame-buffer
// targets and the GPU copies of textures. Internal to the render module; the GL types are
// spelled as plain unsigned integers so this header needs no GL header.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class Texture;

namespace gl {

/// A linked program; uniform locations are looked up once and cached.
class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Compiles and links; "#version 330 core" and the defines (one "NAME" or "NAME VALUE"
  /// each) go first. On failure returns false with the driver's log in error.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
             const std::vector<std::string>& defines, std::string& error);
  void Use() const;
  bool valid() const { return id_ != 0; }
  unsigned id() const { return id_; }

  int Location(const char* uniform);
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, float x, float y);
  void Set(const char* uniform, float x, float y, float z);
  void Set(const char* uniform, float x, float y, float z, float w);
  void SetMatrix(const char* uniform, const float* columnMajor16, int count = 1);
  void SetVec4Array(const char* uniform, const float* values, int count);

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> locations_;
};

enum class TargetFormat : uint8_t { Rgba8, Rgba16F, R11G11B10F, Depth };

/// A frame-buffer with one colour texture (or none) and depth; multisampled targets use
/// render buffers and are resolved into a plain target.
class Target {
 public:
  Target() = default;
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  /// (Re)creates the target when its size or layout changed. depthTexture makes the depth
  /// readable by later passes; samples > 1 makes a multisampled target.
  void Ensure(int width, int height, TargetFormat color, bool withDepth, bool depthTexture,
              int samples = 1);
  void Release();
  void Bind() const;
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  unsigned framebuffer() const { return fbo_; }
  unsigned colorTexture() const { return color_; }
  unsigned depthTexture() const { return depthTex_; }
  bool valid() const { return fbo_ != 0; }

 private:
  unsigned fbo_ = 0;
  unsigned color_ = 0;     // texture, or render buffer when multisampled
  unsigned depthTex_ = 0;  // texture when readable
  unsigned depthRb_ = 0;   // render buffer otherwise
  int width_ = 0;
  int height_ = 0;
  int samples_ = 1;
  TargetFormat format_ = TargetFormat::Rgba8;
  bool withDepth_ = false;
  bool readableDepth_ = false;
};

/// GPU copies of engine textures, uploaded on first use and when their version changes.
class TextureCache {
 public:
  ~TextureCache();
  /// The GL texture for t, uploaded or updated as needed.
  unsigned Get(Texture& t);
  /// Deletes the copies of textures that no longer exist.
  void Collect();
  void Clear();
  /// Bytes held on the GPU (for the frame stats).
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    unsigned name = 0;
    uint64_t version = 0;
    size_t bytes = 0;
  };
  std::unordered_map<uint32_t, Entry> entries_;
  size_t bytes_ = 0;
};

/// The current context's GL_RENDERER text ("" without one).
std::string RendererName();
/// Whether a renderer name is one of the rasterisers that draw on the processor (Mesa's
/// llvmpipe and softpipe, SwiftShader, the generic software rasteriser).
bool IsSoftwareRenderer(std::string_view rendererName);
/// Reads the current context's renderer, vendor, version, graphics memory and the processor
/// count into GraphicsDevice::Info (GlDeviceInfo.cpp).
void ReadDeviceInfo();

/// Sets the sampler state of the texture bound to GL_TEXTURE_2D (anisotropic filtering for
/// smooth mipmapped textures, except on a software rasteriser).
void SetSampling(bool smooth, bool repeat, bool mipmaps);

/// Checks glGetError, logging any error with the place; true when there was none.
bool CheckErrors(const char* where);

}  // namespace gl
}  // namespace fw
