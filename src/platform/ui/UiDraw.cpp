#include "platform/ui/UiDraw.h"

#include <cmath>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiScene.h"

namespace fw::ui {
namespace {

struct Registered {
  std::weak_ptr<Texture> texture;
  TextureHandle handle;
};

// Batch handles of engine textures, per batch. The batch keeps its own reference to each, so
// a texture nobody else holds any more is freed here.
std::unordered_map<const Draw2D*, std::unordered_map<uint32_t, Registered>>& Handles() {
  static std::unordered_map<const Draw2D*, std::unordered_map<uint32_t, Registered>> handles;
  return handles;
}

void ReleaseExpired(Draw2D& draw) {
  auto& map = Handles()[&draw];
  for (auto it = map.begin(); it != map.end();) {
    const std::shared_ptr<Texture> held = draw.texture(it->second.handle);
    if (!held || held != it->second.texture.lock()) {
      // The handle is no longer this texture's (a batch made where an old one was, or a
      // handle freed elsewhere): forget it, and leave whatever the batch now calls by it.
      it = map.erase(it);
    } else if (held.use_count() <= 2) {
      // Only the batch and `held` have it.
      draw.DestroyTexture(it->second.handle);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

Rect2D ToBatchClip(const Rect& clip, int screenHeight) {
  return {clip.xMin(), static_cast<float>(screenHeight) - clip.yMax(), clip.width, clip.height};
}

}  // namespace

void UiDrawContext::SetElement(const UiElement& element) {
  canvas_ = element.canvas;
  alpha_ = element.alpha;
  matrix_ = element.graphic->transform()->localToWorldMatrix();
  const Rect r = element.graphic->rectTransform()->rect();
  Point2D a, b, c;
  const Vector2 centre = r.center();
  if (Project(centre, a) && Project(centre + Vector2(1.0f, 0.0f), b) &&
      Project(centre + Vector2(0.0f, 1.0f), c)) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    pixelScale_ = std::sqrt(dx * dx + dy * dy);
    // Upright: local +x goes right and local +y goes up on screen, with nothing else mixed in.
    upright_ = std::fabs(dy) < 1e-3f * pixelScale_ && std::fabs(c.x - a.x) < 1e-3f * pixelScale_ &&
               dx > 0.0f && c.y < a.y;
  } else {
    pixelScale_ = 0.0f;
    upright_ = false;
  }
}

bool UiDrawContext::Project(Vector2 local, Point2D& out) const {
  Vector2 screen;
  if (!canvas_ || !WorldToScreen(*canvas_, matrix_.MultiplyPoint3x4({local.x, local.y, 0.0f}),
                                 screen)) {
    return false;
  }
  out = {screen.x, static_cast<float>(screenHeight_) - screen.y};
  return true;
}

void UiDrawContext::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color,
                            TextureHandle texture) {
  Quad2D quad;
  // The batch wants top-left, top-right, bottom-right, bottom-left.
  static constexpr int kOrder[4] = {1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    if (!Project(corners[kOrder[i]], quad.corners[i])) return;
    quad.uvs[i] = {uvs[kOrder[i]].x, uvs[kOrder[i]].y};
  }
  const float a = color.a * alpha_;
  if (!(a > 0.0f)) return;
  quad.color = {color.r, color.g, color.b, a};
  quad.texture = texture;
  draw_.DrawQuad(quad);
}

void UiDrawContext::AddRect(const Rect& local, const Rect& uv, Color color,
                            TextureHandle texture) {
  const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                              {local.xMin(), local.yMax()},
                              {local.xMax(), local.yMax()},
                              {local.xMax(), local.yMin()}};
  const Vector2 uvs[4] = {{uv.x, uv.y + uv.height},
                          {uv.x, uv.y},
                          {uv.x + uv.width, uv.y},
                          {uv.x + uv.width, uv.y + uv.height}};
  AddQuad(corners, uvs, color, texture);
}

TextureHandle UiDrawContext::Handle(const std::shared_ptr<Texture>& texture) {
  if (!texture) return {};
  auto& map = Handles()[&draw_];
  auto it = map.find(texture->id());
  // The batch must still know the handle as this texture: a batch made where an old one was
  // (or one whose handle was freed elsewhere) has its own handles.
  if (it != map.end() && draw_.texture(it->second.handle) == texture) return it->second.handle;
  const TextureHandle handle = draw_.Register(texture);
  map[texture->id()] = {texture, handle};
  return handle;
}

void DrawUi(Draw2D& draw, int screenHeight, UiScene& scene) {
  ReleaseExpired(draw);
  CollectUiScene(scene);
  UiDrawContext context(draw, screenHeight);
  int clip = -1;
  for (const UiElement& element : scene.elements) {
    if (element.clip != clip) {
      if (clip >= 0) draw.PopClip();
      clip = element.clip;
      if (clip >= 0) draw.PushClip(ToBatchClip(scene.clips[clip], screenHeight));
    }
    context.SetElement(element);
    element.graphic->Draw(context);
  }
  if (clip >= 0) draw.PopClip();
}

}  // namespace fw::ui
