/*
 * Builds tiling RGBA textures from arithmetic alone. MakeProceduralTexture turns the options into
 * a Context and gives a deferred texture a callback; when that runs, FillPattern calls one pattern
 * function per pixel and stores the colour as bytes. The patterns draw on shared hash, noise and
 * cell helpers that wrap their lattice coordinates, so opposite edges meet. The same size, seed,
 * cells and colours give the same image, since no state is kept between pixels.
 */
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fw {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, float s) {
  return {a.r * s, a.g * s, a.b * s};
}
Rgb FromColor(const Color& c) {
  return {c.r, c.g, c.b};
}

float Frac(float x) {
  return x - std::floor(x);
}
// Eases from 0 at e0 to 1 at e1 with zero slope at both ends. The two edges must differ, or the
// division has no meaning.
float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A well-mixed integer hash (lowbias32), so neighbouring lattice points look unrelated.
uint32_t Mix32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Gives a repeatable value from 0 up to but not including 1. y and the seed are mixed before x
// joins, so swapping x and y gives unrelated results.
float Hash(int x, int y, uint32_t seed) {
  uint32_t h = Mix32(static_cast<uint32_t>(x) * 0x9E3779B1U ^
                     Mix32(static_cast<uint32_t>(y) + seed * 0x85EBCA77U));
  // Keeping the top 24 bits lets a float hold the number exactly; all 32 could round up to 1.0.
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}
// C++ remainders keep the sign of the dividend, hence the second step: for i = -1 and period 4, -1
// + 4 gives 3.
int Wrap(int i, int period) {
  return ((i % period) + period) % period;
}

// Value noise on a lattice that repeats every (px, py) cells; x and y in lattice units.
float ValueNoise(float x, float y, int px, int py, uint32_t seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // Easing the fractions flattens the slope at lattice points, which hides the grid that plain
  // linear blending would show.
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  // The right and lower neighbours wrap too: in the last cell, ix = px - 1, x1 becomes 0, so the
  // noise runs on into the next tile.
  int x0 = Wrap(ix, px), x1 = Wrap(ix + 1, px), y0 = Wrap(iy, py), y1 = Wrap(iy + 1, py);
  float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed);
  float c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Fractal noise over the unit square that tiles: every octave's period is a whole number.
float Fbm(float u, float v, int fx, int fy, int octaves, uint32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    // Frequency and period double together, which keeps each octave tiling, and the changed seed
    // stops octaves from repeating one another's lattice values.
    sum += amplitude * ValueNoise(u * fx, v * fy, fx, fy, seed + o * 101u);
    total += amplitude;
    amplitude *= 0.5f;
    fx *= 2;
    fy *= 2;
  }
  // Dividing by the summed weights keeps the result within 0 to 1 for any octave count; three
  // octaves weigh 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed.
  return sum / total;
}

// Distances to the nearest and second-nearest feature points of an n × n tiling cell grid.
void Cells(float u, float v, int n, uint32_t seed, float& f1, float& f2) {
  float x = u * n, y = v * n;
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  // Starts above any distance the 3 × 3 search can find, which is less than 3 cells.
  f1 = f2 = 8.0f;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int cx = ix + dx, cy = iy + dy;
      // The hash takes wrapped cell numbers so that edge cells match, but the position keeps the
      // unwrapped cx; otherwise a neighbour across the edge would measure as a whole tile away.
      float px = cx + Hash(Wrap(cx, n), Wrap(cy, n), seed);
      float py = cy + Hash(Wrap(cx, n), Wrap(cy, n), seed ^ 0x5bd1e995U);
      float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < f1) {
        f2 = f1;
        f1 = d;
      } else if (d < f2) {
        f2 = d;
      }
    }
  }
}

// Per-texture values shared by the pattern functions. It holds no pointers or references, so the
// deferred callback can keep its own copy.
struct Context {
  int size;
  uint32_t seed;
  int cells;
  Rgb primary, secondary;
  float pixel;  // one pixel in texture units
};

Rgb Asphalt(const Context& c, float u, float v, int x, int y) {
  float broad = Fbm(u, v, 4, 4, 4, c.seed);
  float fine = Fbm(u, v, 64, 64, 2, c.seed + 7);
  // The raised seeds here and below keep the layers independent; with one seed their light and
  // dark spots would line up.
  float grain = Hash(x, y, c.seed + 13) - 0.5f;
  float g = 0.34f + 0.10f * (broad - 0.5f) + 0.10f * (fine - 0.5f) + 0.07f * grain;
  if (Hash(x, y, c.seed + 29) > 0.985f) g += 0.18f;  // light chips of stone
  return {g, g, g * 1.03f};
}

// Primary fills the lower half of each period and secondary the upper half. s moves by half of
// edge per pixel along u, so the blend around 0.5 is four pixels wide.
Rgb Stripes(const Context& c, float u, float v) {
  // (u + v) times a whole number repeats across both edges, so the diagonal tiles.
  float s = Frac((u + v) * c.cells * 0.5f);
  float edge = c.pixel * c.cells;
  float t = Smooth(0.5f - edge, 0.5f + edge, s) * (1.0f - Smooth(1.0f - edge, 1.0f + edge, s));
  float wear = 0.92f + 0.08f * Fbm(u, v, 16, 16, 3, c.seed);
  return Scale(Mix(c.primary, c.secondary, t), wear);
}

Rgb Checker(const Context& c, float u, float v) {
  int cx = static_cast<int>(std::floor(u * c.cells)),
      cy = static_cast<int>(std::floor(v * c.cells));
  bool odd = ((cx + cy) & 1) != 0;
  float wear = 0.94f + 0.06f * Fbm(u, v, 8, 8, 3, c.seed);
  return Scale(odd ? c.secondary : c.primary, wear);
}

Rgb Metal(const Context& c, float u, float v) {
  // Brushed along u: noise stretched 32 times along that axis.
  float brush = Fbm(u, v, 2, 64, 3, c.seed);
  float g = 0.66f + 0.16f * (brush - 0.5f) + 0.05f * (Fbm(u, v, 4, 4, 2, c.seed + 3) - 0.5f);
  // Two plates each way with dark seams and a rivet in each plate corner.
  float pu = Frac(u * 2.0f), pv = Frac(v * 2.0f);
  // Distance to the nearest plate edge, in plate units. A plate is half the texture, so one pixel
  // counts as 2 × c.pixel here, and the 2.5 limit darkens about 1.25 pixels on each side.
  float seam = std::min(std::min(pu, 1.0f - pu), std::min(pv, 1.0f - pv));
  if (seam < c.pixel * 2.5f)
    g *= 0.55f;
  else if (seam < c.pixel * 4.0f)
    g *= 1.12f;
  // Folding both axes about the plate's middle lets one distance test place all four rivets, each
  // centred 0.06 in from its two edges.
  float ru = std::min(pu, 1.0f - pu) - 0.06f, rv = std::min(pv, 1.0f - pv) - 0.06f;
  float rivet = std::sqrt(ru * ru + rv * rv);
  // Replaces the brushed shade instead of scaling it: 0.82 at the centre, falling to about 0.60 at
  // the rim.
  if (rivet < 0.018f) g = 0.82f - rivet * 12.0f;
  return {g * 0.97f, g, g * 1.04f};
}

Rgb Wood(const Context& c, float u, float v) {
  const int planks = 4;
  float pv = v * planks;
  int plank = static_cast<int>(std::floor(pv));
  float inPlank = pv - plank;
  // One random number per plank sets its ring offset, its brightness (0.88 to 1.12) and its joint,
  // so neighbouring planks look like separate boards.
  float shift = Hash(plank, 0, c.seed);
  float grainWarp = Fbm(u, v, 2, 8, 3, c.seed + 17);
  float rings = Frac(inPlank * 5.0f + grainWarp * 4.0f + shift * 9.0f);
  // Rises up to 0.6 and falls back to 0 at 1, so the jump in Frac from 1 to 0 leaves no hard line.
  float grain = Smooth(0.0f, 0.6f, rings) * (1.0f - Smooth(0.6f, 1.0f, rings));
  Rgb light{0.80f, 0.58f, 0.34f}, dark{0.56f, 0.35f, 0.18f};
  Rgb col = Mix(dark, light, 0.35f + 0.65f * grain);
  col = Scale(col, 0.88f + 0.24f * shift);
  float gap = std::min(inPlank, 1.0f - inPlank);
  if (gap < c.pixel * planks * 1.5f) col = Scale(col, 0.45f);
  // Each plank has one butt joint at its own place along u.
  float joint = Frac(u + shift);
  if (std::min(joint, 1.0f - joint) < c.pixel * 1.2f) col = Scale(col, 0.5f);
  return col;
}

Rgb Water(const Context& c, float u, float v) {
  float f1, f2;
  Cells(u, v, 6, c.seed, f1, f2);
  // f2 - f1 is 0 midway between two feature points, so this draws bright lines along the cell
  // borders, fading out at a gap of 0.22.
  float caustic = 1.0f - Smooth(0.0f, 0.22f, f2 - f1);
  float depth = Fbm(u, v, 4, 4, 3, c.seed + 5);
  Rgb deep{0.05f, 0.36f, 0.66f}, shallow{0.16f, 0.62f, 0.86f};
  Rgb col = Mix(deep, shallow, depth);
  return Mix(col, Rgb{0.75f, 0.93f, 1.0f}, caustic * 0.55f);
}

Rgb Lava(const Context& c, float u, float v) {
  float f1, f2;
  Cells(u, v, 5, c.seed, f1, f2);
  float warp = Fbm(u, v, 8, 8, 3, c.seed + 11);
  // The noise varies the vein's width, with the fade ending at a gap between 0.18 and 0.28.
  float vein = 1.0f - Smooth(0.0f, 0.18f + 0.1f * warp, f2 - f1);
  Rgb crust = Mix(Rgb{0.10f, 0.03f, 0.02f}, Rgb{0.28f, 0.08f, 0.03f}, warp);
  Rgb hot = Mix(Rgb{1.0f, 0.35f, 0.02f}, Rgb{1.0f, 0.85f, 0.25f}, vein * vein);
  // The factor makes veins fully hot from about 0.83 upwards, and the clamp stops Mix from
  // overshooting the hot colour.
  return Mix(crust, hot, std::clamp(vein * 1.2f, 0.0f, 1.0f));
}

// Draws c.cells ribs along u. Each period is 30% rib, 6% shadow and the rest flat belt.
Rgb Conveyor(const Context& c, float u, float v) {
  float r = Frac(u * c.cells);
  // A rib is a raised bar: lit on its leading edge, shaded on its trailing edge.
  float g = 0.17f;
  if (r < 0.3f)
    g = 0.27f + 0.05f * std::sin(r / 0.3f * kPi);
  else if (r < 0.36f)
    g = 0.11f;
  float grain = 0.03f * (Fbm(u, v, 32, 32, 2, c.seed) - 0.5f);
  float rail = std::min(v, 1.0f - v);
  // Comes after the ribs because it replaces them in a strip along both v edges.
  if (rail < 0.06f) g = 0.45f + 0.1f * Fbm(u, v, 2, 32, 2, c.seed + 1);
  return {g + grain, g + grain, g * 1.05f + grain};
}

Rgb Grass(const Context& c, float u, float v, int x, int y) {
  float broad = Fbm(u, v, 4, 4, 4, c.seed);
  // Four times as many cells along u as along v stretches the noise into streaks along v.
  float blades = Fbm(u, v, 64, 16, 2, c.seed + 3);
  Rgb a{0.26f, 0.58f, 0.16f}, b{0.45f, 0.74f, 0.24f};
  Rgb col = Mix(a, b, broad * 0.7f + blades * 0.3f);
  return Scale(col, 0.92f + 0.16f * Hash(x, y, c.seed + 9));
}

Rgb Sand(const Context& c, float u, float v, int x, int y) {
  float warp = Fbm(u, v, 4, 4, 3, c.seed);
  // Twelve whole waves fit the texture, so the ripples meet across the v edge; the tiling warp
  // bends them by up to two wavelengths.
  float ripple = 0.5f + 0.5f * std::sin((v * 12.0f + warp * 2.0f) * 2.0f * kPi);
  Rgb a{0.86f, 0.74f, 0.50f}, b{0.95f, 0.85f, 0.62f};
  Rgb col = Mix(a, b, ripple * 0.6f + warp * 0.4f);
  return Scale(col, 0.94f + 0.12f * Hash(x, y, c.seed + 5));
}

Rgb Concrete(const Context& c, float u, float v, int x, int y) {
  float g =
      0.70f + 0.10f * (Fbm(u, v, 8, 8, 4, c.seed) - 0.5f) + 0.04f * (Hash(x, y, c.seed + 1) - 0.5f);
  if (Hash(x, y, c.seed + 2) > 0.993f) g -= 0.2f;  // pits
  float pu = Frac(u * 2.0f), pv = Frac(v * 2.0f);
  if (std::min(std::min(pu, 1.0f - pu), std::min(pv, 1.0f - pv)) < c.pixel * 1.5f) g *= 0.7f;
  return {g, g * 0.99f, g * 0.97f};
}

Rgb Noise(const Context& c, float u, float v) {
  float g = 0.82f + 0.18f * Fbm(u, v, 8, 8, 4, c.seed);
  return {g, g, g};
}

// Only clamps and rounds, with no transfer curve, so the pattern colours are already the stored
// values. The clamp matters: sand's red can reach 0.95 × 1.06 = 1.007.
uint8_t ToSrgbByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct NamedPattern {
  ProceduralPattern pattern;
  const char* name;
};
// Serves both lookups below. A pattern without an entry cannot be found by name, and its own name
// comes back empty.
constexpr NamedPattern kNames[] = {
    {ProceduralPattern::Asphalt, "asphalt"},   {ProceduralPattern::Stripes, "stripes"},
    {ProceduralPattern::Checker, "checker"},   {ProceduralPattern::Metal, "metal"},
    {ProceduralPattern::Wood, "wood"},         {ProceduralPattern::Water, "water"},
    {ProceduralPattern::Lava, "lava"},         {ProceduralPattern::Conveyor, "conveyor"},
    {ProceduralPattern::Grass, "grass"},       {ProceduralPattern::Sand, "sand"},
    {ProceduralPattern::Concrete, "concrete"}, {ProceduralPattern::Noise, "noise"},
};

// Writes the pattern's pixels (size × size, RGBA).
void FillPattern(const Context& c, ProceduralPattern pattern, std::vector<uint8_t>& pixels) {
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      // Samples at pixel centres: for size 8, u runs from 0.0625 to 0.9375 and never reaches 1, so
      // floor(u × cells) stays below cells.
      const float u = (x + 0.5f) * c.pixel, v = (y + 0.5f) * c.pixel;
      Rgb col{1, 1, 1};
      switch (pattern) {
        case ProceduralPattern::Asphalt:
          col = Asphalt(c, u, v, x, y);
          break;
        case ProceduralPattern::Stripes:
          col = Stripes(c, u, v);
          break;
        case ProceduralPattern::Checker:
          col = Checker(c, u, v);
          break;
        case ProceduralPattern::Metal:
          col = Metal(c, u, v);
          break;
        case ProceduralPattern::Wood:
          col = Wood(c, u, v);
          break;
        case ProceduralPattern::Water:
          col = Water(c, u, v);
          break;
        case ProceduralPattern::Lava:
          col = Lava(c, u, v);
          break;
        case ProceduralPattern::Conveyor:
          col = Conveyor(c, u, v);
          break;
        case ProceduralPattern::Grass:
          col = Grass(c, u, v, x, y);
          break;
        case ProceduralPattern::Sand:
          col = Sand(c, u, v, x, y);
          break;
        case ProceduralPattern::Concrete:
          col = Concrete(c, u, v, x, y);
          break;
        case ProceduralPattern::Noise:
          col = Noise(c, u, v);
          break;
      }
      // The buffer must already hold size × size × 4 bytes, as nothing here resizes it.
      uint8_t* p = pixels.data() + (static_cast<size_t>(y) * c.size + x) * 4;
      p[0] = ToSrgbByte(col.r);
      p[1] = ToSrgbByte(col.g);
      p[2] = ToSrgbByte(col.b);
      p[3] = 255;
    }
  }
}

}  // namespace

std::shared_ptr<Texture> MakeProceduralTexture(ProceduralPattern pattern,
                                               const ProceduralTextureOptions& options) {
  Context c;
  c.size = std::clamp(options.size, 8, 2048);
  // Needs the clamped size, whose minimum of 8 keeps the upper limit at 4 or more. The next step
  // then rounds odd counts up, so 5 becomes 6.
  c.seed = options.seed;
  // An even count keeps checker parity and the stripes' diagonal whole across the wrap.
  c.cells = std::clamp(options.cells, 1, c.size / 2);
  c.cells += c.cells & 1;
  c.primary = FromColor(options.primary);
  c.secondary = FromColor(options.secondary);
  c.pixel = 1.0f / c.size;
  TextureOptions texOptions;
  texOptions.repeat = true;
  texOptions.mipmaps = true;
  // Made when first drawn: a headless run never draws, and a level draws only some of them.
  return Texture::CreateDeferred(
      c.size, c.size, PixelFormat::Rgba8,
      [c, pattern](std::vector<uint8_t>& pixels) { FillPattern(c, pattern, pixels); }, texOptions);
}

// Matches exactly and by case: "wood" is found, while "Wood" gives nullopt.
std::optional<ProceduralPattern> ProceduralPatternFromName(std::string_view name) {
  for (const NamedPattern& n : kNames) {
    if (name == n.name) return n.pattern;
  }
  return std::nullopt;
}

const char* ProceduralPatternName(ProceduralPattern pattern) {
  for (const NamedPattern& n : kNames) {
    if (n.pattern == pattern) return n.name;
  }
  return "";
}

}  // namespace fw
