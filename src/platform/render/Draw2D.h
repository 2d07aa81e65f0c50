#pragma once
// The interface's drawing surface: an immediate-mode batch of textured, coloured quads in
// screen pixels, drawn in the order they were submitted, with clip rectangles for scroll
// views; and the textures those quads use (sprites, thumbnails, the glyph atlas).
//
// Coordinates are pixels of the output (the window's drawable area), origin at the top-left
// corner, y growing downwards, like mouse positions and images. Texture coordinates put
// (0, 0) at the first pixel of the data given (its top-left) and (1, 1) at the far corner.
//
// A frame of interface drawing:
//
//   Draw2D& d = Draw2D::Main();
//   d.Begin();                       // the output's size; or Begin(width, height)
//   d.DrawRect({10, 10, 200, 40}, {0.1f, 0.1f, 0.1f, 0.8f});
//   d.PushClip({0, 60, 300, 400});   // a scroll view
//   d.DrawQuad(glyph);               // textured with the glyph atlas
//   d.PopClip();
//   d.End();                         // draws everything over the 3D scene of this frame
//
// Headless runs and tests use the very same object with no output attached: textures keep
// their sizes and pixels, the last batch stays readable through lastBatch(), nothing is drawn.
// Colours are drawn as given (no lighting, fog or tone mapping).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace fw {

/// A texture made through Draw2D; 0 means "no texture" (a plain coloured quad).
struct TextureHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TextureHandle&) const = default;
};

struct Point2D {
  float x = 0.0f;
  float y = 0.0f;
};

struct Color2D {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

/// An axis-aligned rectangle in pixels: top-left corner and size.
struct Rect2D {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool empty() const { return !(width > 0.0f) || !(height > 0.0f); }
  /// The overlap of two rectangles (empty when they do not meet).
  static Rect2D Intersect(const Rect2D& a, const Rect2D& b);
};

/// One quad: four corners in drawing order (top-left, top-right, bottom-right, bottom-left
/// for an upright quad; any convex quad works, so rotated widgets need no extra call).
struct Quad2D {
  Point2D corners[4];
  Point2D uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Color2D color;
  TextureHandle texture;
};

/// Quads that share a texture and a clip rectangle: one draw call.
struct Draw2DRun {
  TextureHandle texture;
  bool clipped = false;
  Rect2D clip;  ///< only when clipped
  int firstQuad = 0;
  int quadCount = 0;
};

/// Everything submitted between Begin and End.
struct Draw2DBatch {
  int width = 0;
  int height = 0;
  std::vector<Quad2D> quads;  ///< in submission order, quads wholly outside their clip left out
  std::vector<Draw2DRun> runs;
};

class Draw2D;

/// Where a batch goes when it ends: the GL renderer attaches one when a window exists.
class Draw2DOutput {
 public:
  virtual ~Draw2DOutput() = default;
  virtual void DrawBatch(const Draw2DBatch& batch, const Draw2D& owner) = 0;
};

class Draw2D {
 public:
  Draw2D();
  ~Draw2D();
  Draw2D(const Draw2D&) = delete;
  Draw2D& operator=(const Draw2D&) = delete;

  /// The batch of the running application (drawing when a window exists, recording only
  /// when headless).
  static Draw2D& Main();

  // --- textures -------------------------------------------------------------------------
  /// Makes a texture from width × height pixels (rows from the top, tightly packed; null
  /// pixels give a transparent black texture). An invalid size gives the null handle.
  TextureHandle CreateTexture(int width, int height, PixelFormat format, const uint8_t* pixels,
                              const TextureOptions& options = {});
  /// Replaces a rectangle of a texture (a new glyph in the atlas). The pixels are in the
  /// texture's format, width × height, tightly packed. False, and nothing changes, when the
  /// handle is unknown or the rectangle does not lie inside the texture.
  bool UpdateTexture(TextureHandle handle, int x, int y, int width, int height,
                     const uint8_t* pixels);
  /// Frees a texture; quads that still name it draw as plain colour.
  void DestroyTexture(TextureHandle handle);
  /// Width and height of a texture (0 × 0 for an unknown handle).
  int textureWidth(TextureHandle handle) const;
  int textureHeight(TextureHandle handle) const;
  /// Shows a texture made elsewhere (a procedural or a rendered one) through a handle.
  TextureHandle Register(std::shared_ptr<Texture> texture);
  /// The texture behind a handle, or null.
  std::shared_ptr<Texture> texture(TextureHandle handle) const;

  // --- drawing --------------------------------------------------------------------------
  /// Size of the output in pixels: the window's drawable area (1280 × 720 when headless).
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  void SetOutputSize(int width, int height);

  /// Starts a batch for an output of the given size in pixels (Begin() uses the output's).
  void Begin();
  void Begin(int width, int height);
  /// Clips what follows to the rectangle, intersected with the clip already in force.
  void PushClip(const Rect2D& rect);
  /// Back to the clip in force before the matching PushClip (an extra PopClip is ignored).
  void PopClip();
  void DrawQuad(const Quad2D& quad);
  /// An upright rectangle; uv gives the part of the texture to show (the whole by default).
  void DrawRect(const Rect2D& rect, const Color2D& color, TextureHandle texture = {},
                const Rect2D& uv = {0, 0, 1, 1});
  /// Ends the batch and draws it (when an output is attached). Calls outside Begin/End are
  /// ignored.
  void End();
  bool inBatch() const { return inBatch_; }

  /// The last batch ended (kept for tests and headless checks).
  const Draw2DBatch& lastBatch() const { return last_; }

  /// Attaches the output that draws batches (null: record only). Not owned.
  void SetOutput(Draw2DOutput* output) { output_ = output; }
  Draw2DOutput* output() const { return output_; }

 private:
  std::unordered_map<uint32_t, std::shared_ptr<Texture>> textures_;
  uint32_t nextHandle_ = 1;
  Draw2DBatch current_;
  Draw2DBatch last_;
  std::vector<Rect2D> clips_;
  Draw2DOutput* output_ = nullptr;
  int outputWidth_ = 1280;
  int outputHeight_ = 720;
  bool inBatch_ = false;
};

}  // namespace fw
