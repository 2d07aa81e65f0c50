#pragma once
// Surface textures made in code, so levels need no image files: asphalt, stripes, checker,
// metal, wood, water, lava, conveyor belt and a few ground types. Every pattern tiles
// seamlessly and is the same for the same options on every machine.
//
// Patterns with two colours (stripes, checker) take them from the options; the others have
// their own palette and are meant to be tinted by the material's colour (white keeps them as
// they are).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace fw {

enum class ProceduralPattern : uint8_t {
  Asphalt,
  Stripes,  ///< diagonal warning stripes
  Checker,
  Metal,     ///< brushed plates with seams
  Wood,      ///< planks with grain
  Water,     ///< blue ripples; scroll the offset to make it flow
  Lava,      ///< dark crust and glowing veins; pair with emission
  Conveyor,  ///< ribbed belt; the ribs run across u, so scrolling u moves the belt
  Grass,
  Sand,
  Concrete,
  Noise,  ///< plain soft grey noise for tinting
};

struct ProceduralTextureOptions {
  int size = 256;  ///< width and height in pixels, 8..2048
  uint32_t seed = 1;
  int cells = 8;  ///< stripes or checker squares across the texture
  Color primary = Color(1.0f, 0.8f, 0.1f, 1.0f);
  Color secondary = Color(0.08f, 0.08f, 0.08f, 1.0f);
};

/// Makes the pattern (sized and seeded by the options); repeat wrapping and mipmaps on.
std::shared_ptr<Texture> MakeProceduralTexture(ProceduralPattern pattern,
                                               const ProceduralTextureOptions& options = {});

/// The pattern with a name as content files write it ("asphalt", "conveyor", ...).
std::optional<ProceduralPattern> ProceduralPatternFromName(std::string_view name);
const char* ProceduralPatternName(ProceduralPattern pattern);

}  // namespace fw
