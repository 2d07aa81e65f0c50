#pragma once
// Drawing the interface through the engine's 2D batch (render/Draw2D.h). Graphics add quads
// in their own local units; the context maps them to screen pixels through the element's
// transform and canvas, applies the alpha of the canvas groups above it, and turns engine
// textures into batch handles.

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Draw2D.h"

namespace fw::ui {

class Canvas;
struct UiElement;
struct UiScene;

class UiDrawContext {
 public:
  UiDrawContext(Draw2D& draw, int screenHeight) : draw_(draw), screenHeight_(screenHeight) {}

  Draw2D& draw() { return draw_; }
  /// Prepares for one element (its transform, canvas and group alpha).
  void SetElement(const UiElement& element);

  /// A local point of the element in batch pixels (top-left origin); false when it cannot
  /// be seen.
  bool Project(Vector2 local, Point2D& out) const;
  /// Screen pixels per local unit (for rendering text at its real size).
  float pixelScale() const { return pixelScale_; }
  /// True when the element is neither turned nor mirrored on screen (text snaps to pixels).
  bool upright() const { return upright_; }
  float alpha() const { return alpha_; }

  /// A quad from local corners (bottom-left, top-left, top-right, bottom-right) with texture
  /// coordinates for each (origin at the texture's top-left).
  void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color,
               TextureHandle texture = {});
  /// An upright local rectangle showing part of a texture: uv gives the top-left (x, y) and
  /// the size of that part in texture coordinates.
  void AddRect(const Rect& local, const Rect& uv, Color color, TextureHandle texture = {});

  /// The batch handle of an engine texture (registered the first time it is drawn).
  TextureHandle Handle(const std::shared_ptr<Texture>& texture);

 private:
  Draw2D& draw_;
  int screenHeight_;
  const Canvas* canvas_ = nullptr;
  Matrix4x4 matrix_ = Matrix4x4::identity();
  float alpha_ = 1.0f;
  float pixelScale_ = 1.0f;
  bool upright_ = true;
};

/// Draws every canvas into the batch (which must be between Begin and End); scratch keeps
/// its memory from frame to frame.
void DrawUi(Draw2D& draw, int screenHeight, UiScene& scratch);

}  // namespace fw::ui
