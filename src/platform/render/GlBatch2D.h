#pragma once
// Draws Draw2D batches with OpenGL: one vertex upload per batch, one draw call per run.
// Internal to the render module.

#include <cstdint>
#include <vector>

#include "platform/render/GlObjects.h"

namespace fw {

class Draw2D;
struct Draw2DBatch;

namespace gl {

class Batch2D {
 public:
  Batch2D() = default;
  ~Batch2D();
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  bool Init(std::string& error);
  /// Draws the batch into the frame-buffer `framebuffer` of framebufferWidth ×
  /// framebufferHeight pixels, the batch's own size stretched over it. Returns the number
  /// of draw calls.
  int Draw(const Draw2DBatch& batch, const Draw2D& owner, TextureCache& textures,
           unsigned framebuffer, int framebufferWidth, int framebufferHeight);

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  Program program_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  unsigned white_ = 0;
  size_t vboQuads_ = 0;
  size_t iboQuads_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace gl
}  // namespace fw
