/*
 * Records quads between Begin and End into a batch, grouped into runs that share a texture and a
 * clip, and hands the finished batch to the attached output. DrawQuad appends to the batch in
 * progress under the innermost clip, and End swaps that batch into the one lastBatch shows.
 * Textures sit in a map from handle numbers to shared pointers, which is consulted when a quad is
 * recorded and again through texture() when an output draws.
 */
#include "platform/render/Draw2D.h"

#include <algorithm>

namespace fw {

Rect2D Rect2D::Intersect(const Rect2D& a, const Rect2D& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch count as empty, and the negated comparisons send a NaN edge here
  // too.
  if (!(x1 > x0) || !(y1 > y0)) return {x0, y0, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

Draw2D::Draw2D() = default;
Draw2D::~Draw2D() = default;

Draw2D& Draw2D::Main() {
  static Draw2D main;
  return main;
}

TextureHandle Draw2D::CreateTexture(int width, int height, PixelFormat format,
                                    const uint8_t* pixels, const TextureOptions& options) {
  return Register(Texture::Create(width, height, format, pixels, options));
}

TextureHandle Draw2D::Register(std::shared_ptr<Texture> texture) {
  if (!texture) return {};
  // Destroying a texture does not free its number for reuse, so an old handle finds nothing rather
  // than a newer texture.
  uint32_t id = nextHandle_++;
  textures_.emplace(id, std::move(texture));
  return {id};
}

bool Draw2D::UpdateTexture(TextureHandle handle, int x, int y, int width, int height,
                           const uint8_t* pixels) {
  auto it = textures_.find(handle.id);
  if (it == textures_.end()) return false;
  return it->second->SetRegion(x, y, width, height, pixels);
}

void Draw2D::DestroyTexture(TextureHandle handle) {
  // Drops only the map's reference; a registered texture lives on while someone else holds it.
  textures_.erase(handle.id);
}

std::shared_ptr<Texture> Draw2D::texture(TextureHandle handle) const {
  auto it = textures_.find(handle.id);
  return it == textures_.end() ? nullptr : it->second;
}

int Draw2D::textureWidth(TextureHandle handle) const {
  auto it = textures_.find(handle.id);
  return it == textures_.end() ? 0 : it->second->width();
}

int Draw2D::textureHeight(TextureHandle handle) const {
  auto it = textures_.find(handle.id);
  return it == textures_.end() ? 0 : it->second->height();
}

void Draw2D::SetOutputSize(int width, int height) {
  if (width > 0 && height > 0) {
    outputWidth_ = width;
    outputHeight_ = height;
  }
}

void Draw2D::Begin() {
  Begin(outputWidth_, outputHeight_);
}

void Draw2D::Begin(int width, int height) {
  current_.width = std::max(width, 0);
  current_.height = std::max(height, 0);
  // A Begin without an End before it discards what was recorded so far.
  current_.quads.clear();
  current_.runs.clear();
  clips_.clear();
  inBatch_ = true;
}

void Draw2D::PushClip(const Rect2D& rect) {
  if (!inBatch_) return;
  // Each entry is already cut by those below it, so the top alone is the clip in force: {0, 0,
  // 100, 100} then {50, 50, 100, 100} stores {50, 50, 50, 50}.
  clips_.push_back(clips_.empty() ? rect : Rect2D::Intersect(clips_.back(), rect));
}

void Draw2D::PopClip() {
  if (inBatch_ && !clips_.empty()) clips_.pop_back();
}

void Draw2D::DrawQuad(const Quad2D& quad) {
  if (!inBatch_) return;
  const bool clipped = !clips_.empty();
  Rect2D clip = clipped ? clips_.back() : Rect2D{};
  if (clipped) {
    // A quad wholly outside its clip (a scroll view's hidden rows) costs nothing.
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Point2D& p : quad.corners) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // Tests the bounding box of the corners, so a rotated quad just outside may be kept; the run's
    // clip still applies to it.
    if (clip.empty() || x1 <= clip.x || x0 >= clip.x + clip.width || y1 <= clip.y ||
        y0 >= clip.y + clip.height) {
      return;
    }
  }
  // Unknown handles become the null handle here, so such quads join the runs of plain ones.
  TextureHandle texture = textures_.count(quad.texture.id) ? quad.texture : TextureHandle{};
  Draw2DRun* run = current_.runs.empty() ? nullptr : &current_.runs.back();
  // Only the last run may grow, because joining an earlier one would change the drawing order:
  // textures A, B, A make three runs.
  const bool sameClip =
      run && run->clipped == clipped &&
      (!clipped || (run->clip.x == clip.x && run->clip.y == clip.y &&
                    run->clip.width == clip.width && run->clip.height == clip.height));
  if (!run || run->texture != texture || !sameClip) {
    // Must come before the quad is added, since the current count is the new run's first index.
    current_.runs.push_back({texture, clipped, clip, static_cast<int>(current_.quads.size()), 0});
    run = &current_.runs.back();
  }
  current_.quads.push_back(quad);
  current_.quads.back().texture = texture;
  ++run->quadCount;
}

void Draw2D::DrawRect(const Rect2D& rect, const Color2D& color, TextureHandle texture,
                      const Rect2D& uv) {
  Quad2D q;
  q.corners[0] = {rect.x, rect.y};
  q.corners[1] = {rect.x + rect.width, rect.y};
  q.corners[2] = {rect.x + rect.width, rect.y + rect.height};
  q.corners[3] = {rect.x, rect.y + rect.height};
  q.uvs[0] = {uv.x, uv.y};
  q.uvs[1] = {uv.x + uv.width, uv.y};
  q.uvs[2] = {uv.x + uv.width, uv.y + uv.height};
  q.uvs[3] = {uv.x, uv.y + uv.height};
  q.color = color;
  q.texture = texture;
  DrawQuad(q);
}

void Draw2D::End() {
  if (!inBatch_) return;
  inBatch_ = false;
  clips_.clear();
  // Swapping lets both batches reuse their storage. An empty batch also replaces the last one, but
  // is not sent to the output.
  std::swap(last_, current_);
  current_.quads.clear();
  current_.runs.clear();
  if (output_ && !last_.quads.empty()) output_->DrawBatch(last_, *this);
}

}  // namespace fw
