/*
 * Supplies the shared materials that levels are drawn with, each made when it is first asked for.
 * A request looks in a cache; on a miss, a recipe for that kind is turned into a material, its
 * texture coming from a stock pattern or from one of the two painters here. Later requests get the
 * same object until the cache is cleared. The painters are handed over as deferred work that fills
 * a pixel buffer, so they carry what they need with them.
 */
#include "levelgen/LevelMaterials.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/Material.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/Texture.h"

namespace fw::game {
namespace {

// The recipes below fill this by position and leave off trailing fields they don't need, so the
// order of the fields matters and the defaults here are what shorter recipes get.
struct Recipe {
  const char* name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::white();
  // Empty for a plain colour, or for the kinds whose texture LevelMaterialOf paints itself;
  // `texture` is then not read.
  std::optional<ProceduralPattern> pattern;
  ProceduralTextureOptions texture;
  // Parts may go above 1, as for lava and the lamps, to shine brighter than a lit white surface.
  Color emission = Color::black();
  bool transparent = false;
  float smoothness = 0.35f;
  float specular = 0.25f;
};

// `a` is the primary colour and `b` the secondary. Kinds that give no seed share seed 1.
ProceduralTextureOptions TwoColours(int cells, Color a, Color b, uint32_t seed = 1) {
  ProceduralTextureOptions o;
  o.cells = cells;
  o.primary = a;
  o.secondary = b;
  o.seed = seed;
  return o;
}

// Changes only the seed; cell count and colours stay at the defaults of the options.
ProceduralTextureOptions Seeded(uint32_t seed) {
  ProceduralTextureOptions o;
  o.seed = seed;
  return o;
}

// The recipe is built afresh on each call, which is cheap enough because LevelMaterialOf asks only
// when a material is missing from the cache.
Recipe RecipeOf(LevelMaterial which) {
  using P = ProceduralPattern;
  switch (which) {
    case LevelMaterial::Asphalt:
      return {"Asphalt",  ShaderKind::Lit, Color(0.82f, 0.82f, 0.85f),
              P::Asphalt, Seeded(3),       Color::black(),
              false,      0.25f,           0.15f};
    case LevelMaterial::RampPaint:
      return {"RampPaint", ShaderKind::Lit, Color(0.95f, 0.62f, 0.28f), P::Concrete, Seeded(5)};
    case LevelMaterial::Metal:
      return {"Metal",
              ShaderKind::Lit,
              Color(0.78f, 0.8f, 0.84f),
              P::Metal,
              Seeded(7),
              Color::black(),
              false,
              0.6f,
              0.5f};
    case LevelMaterial::Sand:
      return {"Sand",  ShaderKind::Lit, Color(1.0f, 0.97f, 0.92f),
              P::Sand, Seeded(41),      Color::black(),
              false,   0.08f,           0.05f};
    case LevelMaterial::Gravel:
      // Its texture is made below: loose stones in dust.
      return {"Gravel",       ShaderKind::Lit, Color::white(), {},   {},
              Color::black(), false,           0.1f,           0.06f};
    case LevelMaterial::Kerb:
      return {"Kerb", ShaderKind::Lit, Color::white(), P::Checker,
              TwoColours(2, Color(0.85f, 0.1f, 0.08f), Color(0.96f, 0.96f, 0.94f))};
    case LevelMaterial::EdgeLine:
      return {"EdgeLine", ShaderKind::Lit, Color(0.97f, 0.97f, 0.92f)};
    case LevelMaterial::DeckSide:
      return {"DeckSide", ShaderKind::Lit, Color(0.72f, 0.74f, 0.78f), P::Concrete, Seeded(11)};
    case LevelMaterial::Support:
      return {"Support", ShaderKind::Lit, Color(0.55f, 0.58f, 0.62f), P::Concrete, Seeded(13)};
    case LevelMaterial::BasinWall:
      return {"BasinWall", ShaderKind::Lit, Color(0.6f, 0.72f, 0.78f), P::Concrete, Seeded(17)};
    // The fourth number of the colour is its alpha: 0.18 leaves the glass nearly clear. It goes
    // together with the `true` further down, which makes the surface transparent.
    case LevelMaterial::Glass:
      return {"Glass",
              ShaderKind::Lit,
              Color(0.75f, 0.9f, 1.0f, 0.18f),
              {},
              {},
              Color::black(),
              true,
              0.9f,
              0.8f};
    case LevelMaterial::Water:
      return {"Water",  ShaderKind::Lit, Color(0.35f, 0.7f, 0.95f, 0.72f),
              P::Water, Seeded(19),      Color(0.0f, 0.04f, 0.08f),
              true,     0.92f,           0.9f};
    // The emission is far stronger in red than in blue, and LevelMaterialOf has it follow the
    // texture, so the pattern shows in the glow.
    case LevelMaterial::Lava:
      return {"Lava",
              ShaderKind::Lit,
              Color(1.0f, 0.55f, 0.2f),
              P::Lava,
              Seeded(23),
              Color(2.6f, 0.9f, 0.2f),
              false,
              0.3f,
              0.2f};
    case LevelMaterial::LavaRock:
      return {"LavaRock", ShaderKind::Lit, Color(0.22f, 0.18f, 0.17f), P::Noise, Seeded(29)};
    case LevelMaterial::Checker:
      return {"Checker", ShaderKind::Lit, Color::white(), P::Checker,
              TwoColours(8, Color(0.05f, 0.05f, 0.06f), Color(0.97f, 0.97f, 0.97f))};
    case LevelMaterial::FinishPost:
      return {"FinishPost", ShaderKind::Lit, Color(0.92f, 0.16f, 0.12f),
              P::Metal,     Seeded(31),      Color::black(),
              false,        0.55f,           0.45f};
    case LevelMaterial::Warning:
      return {"Warning", ShaderKind::Lit, Color::white(), P::Stripes,
              TwoColours(6, Color(1.0f, 0.78f, 0.08f), Color(0.08f, 0.08f, 0.08f))};
    case LevelMaterial::StartLine:
      return {"StartLine", ShaderKind::Lit, Color(0.98f, 0.98f, 0.98f)};
    case LevelMaterial::Ground:
      return {"Ground",
              ShaderKind::Lit,
              Color(0.5f, 0.66f, 0.4f),
              P::Grass,
              Seeded(37),
              Color::black(),
              false,
              0.1f,
              0.05f};
    case LevelMaterial::Hill:
      return {"Hill",
              ShaderKind::Lit,
              Color(0.42f, 0.62f, 0.38f),
              P::Grass,
              Seeded(41),
              Color::black(),
              false,
              0.1f,
              0.05f};
    case LevelMaterial::TreeTrunk:
      return {"TreeTrunk", ShaderKind::Lit, Color(0.5f, 0.36f, 0.24f), P::Wood, Seeded(43)};
    case LevelMaterial::TreeCrown:
      return {"TreeCrown", ShaderKind::Lit, Color(0.3f, 0.56f, 0.26f),
              P::Noise,    Seeded(47),      Color::black(),
              false,       0.15f,           0.1f};
    case LevelMaterial::MachinePaint:
      return {"MachinePaint", ShaderKind::Lit, Color(0.98f, 0.72f, 0.1f),
              P::Noise,       Seeded(53),      Color::black(),
              false,          0.55f,           0.45f};
    case LevelMaterial::DarkSteel:
      return {"DarkSteel", ShaderKind::Lit, Color(0.42f, 0.44f, 0.48f),
              P::Metal,    Seeded(59),      Color::black(),
              false,       0.65f,           0.55f};
    case LevelMaterial::Belt:
      return {
          "Belt",         ShaderKind::Lit, Color::white(), P::Conveyor, TwoColours(8, {}, {}, 61),
          Color::black(), false,           0.3f,           0.2f};
    // One recipe serves both kinds; they differ in name and shine, with the rollers smoother and
    // more reflective than the tread.
    case LevelMaterial::Rollers:
    case LevelMaterial::Tread:
      // Their textures are made below: bands across v.
      return {which == LevelMaterial::Rollers ? "Rollers" : "Tread",
              ShaderKind::Lit,
              Color::white(),
              {},
              {},
              Color::black(),
              false,
              which == LevelMaterial::Rollers ? 0.7f : 0.25f,
              which == LevelMaterial::Rollers ? 0.6f : 0.15f};
    case LevelMaterial::Wood:
      return {"Wood", ShaderKind::Lit, Color(0.86f, 0.66f, 0.44f), P::Wood, Seeded(67)};
    case LevelMaterial::Barrel:
      return {"Barrel", ShaderKind::Lit, Color(0.85f, 0.16f, 0.1f),
              P::Metal, Seeded(71),      Color::black(),
              false,    0.55f,           0.45f};
    // With no pattern, the whole lamp glows evenly in one colour.
    case LevelMaterial::LampGreen:
      return {"LampGreen", ShaderKind::Lit,        Color(0.3f, 1.0f, 0.4f), {},
              {},          Color(0.4f, 2.2f, 0.6f)};
    case LevelMaterial::LampRed:
      return {"LampRed", ShaderKind::Lit,          Color(1.0f, 0.25f, 0.2f), {},
              {},        Color(2.4f, 0.35f, 0.25f)};
    case LevelMaterial::ClockFace:
      return {"ClockFace", ShaderKind::Lit,           Color(0.97f, 0.97f, 0.93f), {},
              {},          Color(0.12f, 0.12f, 0.11f)};
    case LevelMaterial::Rubber:
      return {"Rubber",
              ShaderKind::Lit,
              Color(0.12f, 0.12f, 0.13f),
              P::Noise,
              Seeded(73),
              Color::black(),
              false,
              0.2f,
              0.1f};
    case LevelMaterial::Rope:
      return {"Rope", ShaderKind::Lit, Color(0.62f, 0.5f, 0.34f), P::Noise, Seeded(79)};
    case LevelMaterial::Pontoon:
      return {"Pontoon",
              ShaderKind::Lit,
              Color(1.0f, 0.45f, 0.12f),
              P::Metal,
              Seeded(83),
              Color::black(),
              false,
              0.5f,
              0.4f};
    case LevelMaterial::Accent:
      return {"Accent", ShaderKind::Lit, Color(0.2f, 0.45f, 0.85f),
              P::Metal, Seeded(89),      Color::black(),
              false,    0.55f,           0.45f};
  }
  // Reached only by a value with no case above: it gives a plain white lit material.
  return {"Level"};
}

// Bands across v, as rollers or tread plates are seen from above: scrolling v moves them
// along the belt. Rollers are shaded round, each a bright ridge; tread plates are flat with
// a raised cleat and a dark gap between them.
std::shared_ptr<Texture> BandTexture(LevelMaterial which) {
  constexpr int kSize = 128;
  constexpr int kBands = 8;
  const bool rollers = which == LevelMaterial::Rollers;
  TextureOptions options;
  options.repeat = true;
  options.mipmaps = true;
  // The painter may run after this function has returned, so `rollers` is captured by value. The
  // constants need no capture.
  return Texture::CreateDeferred(
      kSize, kSize, PixelFormat::Rgba8,
      [rollers](std::vector<uint8_t>& pixels) {
        for (int y = 0; y < kSize; ++y) {
          // Position within the band, from 0 up to 1, taken at the pixel's centre. A band is 128 /
          // 8 = 16 rows, so rows 0 and 16 both give 0.03125. Whole bands fill the texture, so it
          // repeats without a seam along v.
          const float band = std::fmod((y + 0.5f) * kBands / kSize, 1.0f);
          float g;
          // For rollers, the sine runs over half a turn: 0.28 at the sides, 0.9 at band 0.44. Of a
          // band's 16 rows, 14 are roller and 2 are gap.
          if (rollers) {
            // A cylinder lit from above: bright along its top, dark in the gap between two.
            g = band < 0.88f ? 0.28f + 0.62f * std::sin(band / 0.88f * 3.14159265f) : 0.08f;
          } else {
            // Rows 0 and 1 of a band are the gap, rows 2 to 4 the bright cleat and the other 11
            // the plate.
            g = band < 0.12f ? 0.05f : (band < 0.3f ? 0.34f : 0.2f);
          }
          for (int x = 0; x < kSize; ++x) {
            // The ends of the rollers (and the tread's edges) sit in a darker frame.
            const float edge = std::min(x, kSize - 1 - x) / static_cast<float>(kSize);
            // 0.04 of 128 is 5.12, so columns 0 to 5 and 122 to 127 are drawn at half brightness.
            const float shade = edge < 0.04f ? 0.5f : 1.0f;
            const float tint = rollers ? 1.0f : 0.95f;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kSize + x) * 4];
            // Clamping comes before the cast because converting a float outside the byte's range
            // is undefined. Blue gets a factor of 1.06 against 1 or 0.95 here, which gives the
            // metal a cool cast.
            p[0] = static_cast<uint8_t>(std::clamp(g * shade * tint, 0.0f, 1.0f) * 255.0f);
            p[1] = static_cast<uint8_t>(std::clamp(g * shade * tint, 0.0f, 1.0f) * 255.0f);
            p[2] = static_cast<uint8_t>(std::clamp(g * shade * 1.06f, 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
          }
        }
      },
      options);
}

// Broken stone as a quarry's haul road shows it: each cell of a jittered grid one stone of its
// own shade of grey-brown, rounded off towards its edge, with pale dust in the cracks between.
// The grid wraps, so the texture tiles.
std::shared_ptr<Texture> GravelTexture() {
  constexpr int kSize = 128;
  constexpr int kCells = 12;
  TextureOptions options;
  options.repeat = true;
  options.mipmaps = true;
  return Texture::CreateDeferred(
      kSize, kSize, PixelFormat::Rgba8,
      [](std::vector<uint8_t>& pixels) {
        // Turns a cell or pixel into a repeatable number from 0 to 1. The arithmetic is unsigned,
        // so overflow simply wraps. A different salt gives the same cell another number: 1 and 2
        // place the stone, 3 sets its shade, 4 its warmth, and 5 is the grain of single pixels.
        auto hash = [](int x, int y, uint32_t salt) {
          uint32_t h = static_cast<uint32_t>(x) * 374761393u +
                       static_cast<uint32_t>(y) * 668265263u + salt * 2246822519u;
          h = (h ^ (h >> 13)) * 1274126177u;
          return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
        };
        // The % of a negative number is negative in C++, hence the added kCells: -1 becomes 11,
        // and 12 becomes 0.
        auto wrap = [](int i) { return (i % kCells + kCells) % kCells; };
        for (int y = 0; y < kSize; ++y) {
          for (int x = 0; x < kSize; ++x) {
            // Pixel centre in cell units, about 10.7 pixels to a cell: pixel 0 is at 0.047 and
            // pixel 127 at 11.95.
            const float u = (x + 0.5f) * kCells / kSize, v = (y + 0.5f) * kCells / kSize;
            const int cu = static_cast<int>(u), cv = static_cast<int>(v);
            // Distances to the nearest and second nearest stone centres; the start value is larger
            // than any real distance. `su` and `sv` remember the nearest stone's cell.
            float f1 = 1e9f, f2 = 1e9f;
            int su = 0, sv = 0;
            // A centre stays inside its own cell, between 0.15 and 0.85, so the pixel's cell and
            // its eight neighbours are searched. Stones two cells away are more than 1.15 off.
            for (int dv = -1; dv <= 1; ++dv) {
              for (int du = -1; du <= 1; ++du) {
                const int gu = cu + du, gv = cv + dv;
                // The hash takes the wrapped cell but the position uses the unwrapped one. At the
                // left edge, cell -1 thus holds the stone of cell 11 moved one tile over, which
                // makes opposite edges meet.
                const float px = gu + 0.15f + 0.7f * hash(wrap(gu), wrap(gv), 1);
                const float py = gv + 0.15f + 0.7f * hash(wrap(gu), wrap(gv), 2);
                const float d = std::hypot(u - px, v - py);
                // The old nearest becomes the second nearest before it is overwritten; the crack
                // width below depends on both.
                if (d < f1) {
                  f2 = f1;
                  f1 = d;
                  su = wrap(gu);
                  sv = wrap(gv);
                } else if (d < f2) {
                  f2 = d;
                }
              }
            }
            // On the border between two stones both distances are equal and this is 0, pure dust.
            // It reaches 1, pure stone, once they differ by 0.12; a difference of 0.06 is an even
            // mix.
            const float crack = std::clamp((f2 - f1) / 0.12f, 0.0f, 1.0f);
            // Shade and warmth hang on the stone's cell, not the pixel, so a stone has one colour
            // throughout. Shade runs from 0.42 to 0.72.
            const float stone = 0.42f + 0.3f * hash(su, sv, 3);
            const float warm = 0.9f + 0.2f * hash(su, sv, 4);
            // Darkens with distance from the stone's centre: by 17.5% at 0.5 and by at most 35%
            // from 1 on.
            const float round = 1.0f - 0.35f * std::clamp(f1, 0.0f, 1.0f);
            const float speck = 0.06f * (hash(x, y, 5) - 0.5f);
            const float g = stone * round + speck;
            const float dust = 0.62f + speck;
            // Blends from dust to stone by `crack`. Warmth pushes red and blue opposite ways: at
            // 1.1 red is scaled by 1.1 and blue by 0.8 * 0.9 = 0.72, while at 0.9 both are scaled
            // by 0.9, a neutral grey.
            const float r = dust + (g * warm - dust) * crack;
            const float gr = dust * 0.93f + (g * 0.97f - dust * 0.93f) * crack;
            const float b = dust * 0.8f + (g * (1.9f - warm) * 0.9f - dust * 0.8f) * crack;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kSize + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255.0f);
            p[1] = static_cast<uint8_t>(std::clamp(gr, 0.0f, 1.0f) * 255.0f);
            p[2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
          }
        }
      },
      options);
}

// The cache is a local static, so it is built on first use and doesn't depend on the order in
// which globals start up.
std::map<LevelMaterial, std::shared_ptr<Material>>& Made() {
  static std::map<LevelMaterial, std::shared_ptr<Material>> made;
  return made;
}

}  // namespace

// Drops only the cache's own hold: a material still used elsewhere lives on through its shared
// pointer, but the next request makes a new one.
void ResetLevelMaterials() {
  Made().clear();
}

// Callers share one object per kind, so changing a returned material changes it for everything
// drawn with it.
std::shared_ptr<Material> LevelMaterialOf(LevelMaterial which) {
  // Indexing adds an empty slot for a kind not seen before; null therefore means "not made yet",
  // and the reference lets the code below fill the map's entry in place.
  auto& slot = Made()[which];
  if (slot) return slot;
  const Recipe r = RecipeOf(which);
  slot = Material::Create(r.name, r.shader);
  slot->color = r.color;
  if (r.pattern) slot->mainTexture = MakeProceduralTexture(*r.pattern, r.texture);
  // These kinds have no pattern in their recipe, so the line above left their texture unset.
  if (which == LevelMaterial::Rollers || which == LevelMaterial::Tread) {
    slot->mainTexture = BandTexture(which);
  }
  if (which == LevelMaterial::Gravel) slot->mainTexture = GravelTexture();
  slot->emissionColor = r.emission;
  slot->emissionUsesBaseMap = which == LevelMaterial::Lava;
  slot->smoothness = r.smoothness;
  slot->specular = r.specular;
  // Alpha in the colour isn't enough by itself; the surface type has to change too. With culling
  // off, the far sides of glass and water are drawn as well.
  if (r.transparent) {
    slot->surface = SurfaceType::Transparent;
    slot->cull = CullMode::Off;
  }
  return slot;
}

}  // namespace fw::game
