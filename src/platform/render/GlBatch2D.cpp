/*
 * Draws a finished Draw2D batch with OpenGL, using one vertex upload and one draw call for each
 * run that has quads. Init must succeed first, as it makes the program, the vertex layout and a
 * white texture. Draw turns quads into vertices, grows its buffers when needed, then walks the
 * runs in order, setting texture and scissor box. It leaves depth testing and face culling off and
 * its framebuffer, viewport and program in place, so later passes must set their own.
 */
#include "platform/render/GlBatch2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Draw2D.h"

namespace fw::gl {
namespace {

// For a 1280 × 720 batch, pixel (0, 0) lands on (-1, 1) and (1280, 720) on (1, -1).
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;  // 2 / size, with y flipped: pixels from the top-left to clip space
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x * uScale.x - 1.0, 1.0 - aPosition.y * uScale.y, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

uint8_t ToByte(float v) {
  // Clamped before the cast, so a colour above 1 saturates instead of wrapping; 0.5 gives 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Batch2D::~Batch2D() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (white_) glDeleteTextures(1, &white_);
}

bool Batch2D::Init(std::string& error) {
  if (!program_.Build("2d", kVertex, kFragment, {}, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // Bound first because the vertex array records the index buffer and the attribute pointers, so
  // Draw need only bind it again.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised, so byte 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);

  // Stands in where a run has no texture: multiplying by white leaves the plain vertex colour, so
  // one shader serves both cases.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetSampling(false, false, false);
  return true;
}

int Batch2D::Draw(const Draw2DBatch& batch, const Draw2D& owner, TextureCache& textures,
                  unsigned framebuffer, int fbWidth, int fbHeight) {
  // The sizes are divisors below, so zero must stop here.
  if (batch.quads.empty() || batch.width <= 0 || batch.height <= 0) return 0;
  const size_t quads = batch.quads.size();
  vertices_.resize(quads * 4);
  for (size_t i = 0; i < quads; ++i) {
    const Quad2D& q = batch.quads[i];
    const uint8_t r = ToByte(q.color.r), g = ToByte(q.color.g), b = ToByte(q.color.b),
                  a = ToByte(q.color.a);
    for (int c = 0; c < 4; ++c) {
      vertices_[i * 4 + c] = {q.corners[c].x, q.corners[c].y, q.uvs[c].x, q.uvs[c].y, r, g, b, a};
    }
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (quads > vboQuads_) {
    // At least doubles, so slowly growing batches seldom reallocate: from room for 100 quads, 101
    // makes it 200.
    vboQuads_ = std::max(quads, vboQuads_ * 2);
    glBufferData(GL_ARRAY_BUFFER, vboQuads_ * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, quads * 4 * sizeof(Vertex), vertices_.data());
  if (quads > iboQuads_) {
    // The index pattern depends only on a quad's position, so it is uploaded again only when more
    // room is needed.
    iboQuads_ = std::max(quads, std::max<size_t>(iboQuads_ * 2, 1024));
    std::vector<uint32_t> indices(iboQuads_ * 6);
    for (size_t i = 0; i < iboQuads_; ++i) {
      const uint32_t v = static_cast<uint32_t>(i * 4);
      // Two triangles sharing a diagonal; quad 1 uses 4, 5, 6 and 4, 6, 7.
      const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(quad, quad + 6, indices.begin() + i * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, fbWidth, fbHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha takes a source factor of one so that coverage adds up: 0.5 over 0.5 gives 0.75, where
  // the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("uScale", 2.0f / batch.width, 2.0f / batch.height);
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);

  // Clips are in batch pixels but scissor boxes in framebuffer pixels, and the two sizes may
  // differ.
  const float sx = static_cast<float>(fbWidth) / batch.width;
  const float sy = static_cast<float>(fbHeight) / batch.height;
  int calls = 0;
  for (const Draw2DRun& run : batch.runs) {
    if (run.quadCount <= 0) continue;
    std::shared_ptr<Texture> texture = owner.texture(run.texture);
    glBindTexture(GL_TEXTURE_2D, texture ? textures.Get(*texture) : white_);
    if (run.clipped) {
      // Scissor boxes count from the bottom-left corner of the frame-buffer.
      const int x0 = static_cast<int>(std::floor(run.clip.x * sx));
      const int x1 = static_cast<int>(std::ceil((run.clip.x + run.clip.width) * sx));
      const int y0 = static_cast<int>(std::floor(run.clip.y * sy));
      const int y1 = static_cast<int>(std::ceil((run.clip.y + run.clip.height) * sy));
      glEnable(GL_SCISSOR_TEST);
      // The box is rounded outwards to keep partly covered edge pixels. At scale 1 and height 720,
      // a clip at y 60 and 400 high starts at 720 - 460 = 260. GL rejects negative sizes, hence
      // the max.
      glScissor(x0, fbHeight - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // The last argument is a byte offset into the index buffer: first quad 10 starts at 10 * 6 * 4
    // = 240.
    glDrawElements(
        GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<uintptr_t>(run.firstQuad) * 6 * sizeof(uint32_t)));
    ++calls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return calls;
}

}  // namespace fw::gl
