#pragma once
// How a surface looks: which built-in shader draws it, its colour and texture (with the
// texture's offset and scale, which conveyors and roller ramps scroll), emission,
// transparency and draw order.
//
// Materials are shared (std::shared_ptr): every renderer that holds the same material draws
// with it and batches with the others. MeshRenderer::material() gives a renderer its own
// copy on first use, so changing it touches that renderer only; sharedMaterial() is the
// shared one. Colours are as authored (display space); the renderer converts them to linear
// light for shading.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace fw {

enum class ShaderKind : uint8_t {
  Lit,        ///< sun, sky ambient, shadows, fog
  Unlit,      ///< colour and texture as they are (signs, glowing things), with fog
  Particles,  ///< for particle systems: camera-facing quads
};

enum class SurfaceType : uint8_t { Opaque, Transparent };
enum class BlendMode : uint8_t { Alpha, Additive };
enum class CullMode : uint8_t { Back, Off };

/// Queues: lower draws first. Opaque geometry, then alpha-tested, then transparent.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Material {
 public:
  static std::shared_ptr<Material> Create(std::string name = "Material",
                                          ShaderKind shader = ShaderKind::Lit);
  /// A copy with its own identity (the instance a renderer gets from material()).
  std::shared_ptr<Material> Clone() const;

  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;  ///< null: plain colour
  Vector2 mainTextureOffset = Vector2::zero();
  Vector2 mainTextureScale = Vector2::one();
  /// Light the surface gives off, added after lighting (HDR: values above 1 make bloom).
  Color emissionColor = Color::black();
  /// Emission tinted by the base colour and texture (lava, screens) instead of flat.
  bool emissionUsesBaseMap = false;
  SurfaceType surface = SurfaceType::Opaque;
  BlendMode blend = BlendMode::Alpha;
  /// Pixels with alpha below this are not drawn (0: off); for cut-out opaque surfaces.
  float alphaCutoff = 0.0f;
  CullMode cull = CullMode::Back;
  float smoothness = 0.35f;  ///< 0 matte .. 1 mirror-like highlight
  float specular = 0.25f;    ///< strength of the sun's highlight
  /// -1: from the surface type (2000 opaque, 2450 cut-out, 3000 transparent).
  int renderQueue = -1;

  int effectiveRenderQueue() const;
  bool transparent() const { return surface == SurfaceType::Transparent; }
  /// Unique for the life of the process (batching keys on it).
  uint32_t id() const { return id_; }

 private:
  Material() = default;
  uint32_t id_ = 0;
};

}  // namespace fw
