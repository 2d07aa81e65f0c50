/*
 * Builds the settings and the shared material of each particle preset, and maps presets to their
 * content names and back. PresetSettings returns a fresh copy that a caller may alter, while
 * PresetMaterial hands out one cached material per preset, made on first request from one of three
 * generated sprites. The enum's numeric value ties it together: it picks the name, the material
 * slot and the random seed, so the order of the presets matters.
 */
#include "platform/render/ParticlePresets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fw {
namespace {

constexpr int kPresetCount = 10;
// Indexed by the enum's value, so the names must stand in the order of ParticlePreset. A new
// preset needs its name at the matching place and a higher kPresetCount, which also sizes the
// material cache.
constexpr const char* kNames[kPresetCount] = {"skid_smoke",  "dust",    "sand",        "debris",
                                              "nitro_flame", "splash",  "lava_splash", "sparks",
                                              "explosion",   "confetti"};

// The value is also the index into SpriteTexture's cache, which has three slots.
enum class Sprite { Puff, Square, Dot };

// Small sprites made once: a lumpy puff for smoke and dust, a square for chunks and confetti,
// a hard-cored dot for sparks and drops.
std::shared_ptr<Texture> SpriteTexture(Sprite sprite) {
  static std::array<std::shared_ptr<Texture>, 3> cache;
  auto& slot = cache[static_cast<int>(sprite)];
  if (slot) return slot;
  const int n = 64;
  // Starts as opaque white. The square and the dot change only the alpha below, so their colour
  // comes wholly from the particle.
  std::vector<uint8_t> px(n * n * 4, 255);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Pixel centres mapped to -1..1 across the sprite: column 0 gives -0.984 and column 63 gives
      // 0.984.
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      float a = 1.0f;
      if (sprite == Sprite::Puff) {
        // Lumps from a few overlapping sine waves around the rim.
        const float angle = std::atan2(dy, dx);
        const float lump = 0.08f * std::sin(angle * 5.0f) + 0.05f * std::sin(angle * 9.0f + 1.3f);
        // Without a lump the puff is solid up to r = 0.25, half clear at 0.55 and gone at 0.85.
        // The lumps add at most 0.13, so it ends by 0.98, inside the sprite's edge, and is not cut
        // off straight.
        a = std::clamp((0.85f + lump - r) / 0.6f, 0.0f, 1.0f);
        // Smoothstep, which eases both ends of the ramp: 0.25 becomes 0.156 and 0.5 stays 0.5.
        a = a * a * (3 - 2 * a);
        // A fixed light from the low x, low y corner: 1.0 where dx + dy is -1 or less, 0.91 in the
        // middle, 0.82 where it is 1 or more.
        const float shade = 0.82f + 0.18f * std::clamp(1.0f - (dx + dy + 1.0f) * 0.5f, 0.0f, 1.0f);
        px[(y * n + x) * 4 + 0] = px[(y * n + x) * 4 + 1] = px[(y * n + x) * 4 + 2] =
            static_cast<uint8_t>(shade * 255);
      } else if (sprite == Sprite::Square) {
        const float edge = std::max(std::fabs(dx), std::fabs(dy));
        // Solid up to 0.85 and clear from 0.9, a soft border of about one and a half pixels
        // instead of a jagged one.
        a = std::clamp((0.9f - edge) * 20.0f, 0.0f, 1.0f);
      } else {
        a = std::clamp(1.0f - r, 0.0f, 1.0f);
        // The power pulls the rim down faster than the middle: halfway out the alpha is 0.35
        // instead of 0.5.
        a = std::pow(a, 1.5f);
      }
      px[(y * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
  TextureOptions options;
  options.mipmaps = true;
  slot = Texture::Create(n, n, PixelFormat::Rgba8, px.data(), options);
  return slot;
}

Curve Grow(float from, float to) {
  return Curve::Linear(0, from, 1, to);
}

// Alpha rises over the first tenth of the life and then falls to zero, so a puff neither pops in
// nor vanishes at once. With a life of 2 s the peak comes at 0.2 s.
ColorGradient Fade(Color c, float peakAlpha = 1.0f) {
  return {{{0.0f, c.WithAlpha(0.0f)}, {0.1f, c.WithAlpha(peakAlpha)}, {1.0f, c.WithAlpha(0.0f)}}};
}

}  // namespace

ParticleSettings PresetSettings(ParticlePreset preset) {
  // Whatever a case below does not set keeps the default of ParticleSettings.
  ParticleSettings s;
  // Gives each preset its own repeatable random sequence: SkidSmoke gets 1, Dust 2.
  s.seed = 1 + static_cast<uint32_t>(preset);
  switch (preset) {
    case ParticlePreset::SkidSmoke:
      s.startLifetime = {1.2f, 2.0f};
      s.startSpeed = {0.5f, 1.5f};
      s.startSize = {0.6f, 1.0f};
      s.startRotation = {0.0f, 360.0f};
      s.angularVelocity = {-40.0f, 40.0f};
      s.startColor = {Color(0.82f, 0.82f, 0.84f, 0.55f), Color(0.95f, 0.95f, 0.95f, 0.7f)};
      // Negative, so the smoke is pushed up: -9.81 * -0.05 is about 0.49 upwards.
      s.gravityModifier = -0.05f;
      s.drag = 1.2f;
      s.rateOverTime = 28.0f;
      // Comes on top of the rate over time. At 20 units a second that is 28 + 2 * 20 = 68 puffs a
      // second, and with lives of up to 2 s at most about 136 alive, below the cap of 200.
      s.rateOverDistance = 2.0f;
      s.shape = EmitterShape::Cone;
      s.angle = 35.0f;
      s.radius = 0.2f;
      s.simulationSpace = SimulationSpace::World;
      // A factor on the start size: a puff born at 1.0 ends at 2.8.
      s.sizeOverLifetime = Grow(0.6f, 2.8f);
      s.colorOverLifetime = Fade(Color::white(), 1.0f);
      s.maxParticles = 200;
      break;
    case ParticlePreset::Dust:
      s.startLifetime = {0.8f, 1.5f};
      s.startSpeed = {1.0f, 3.0f};
      s.startSize = {0.4f, 0.9f};
      s.startRotation = {0.0f, 360.0f};
      s.startColor = {Color(0.62f, 0.48f, 0.32f, 0.7f), Color(0.75f, 0.62f, 0.45f, 0.8f)};
      s.gravityModifier = 0.1f;
      s.drag = 1.5f;
      s.rateOverTime = 22.0f;
      s.rateOverDistance = 1.5f;
      s.angle = 40.0f;
      s.radius = 0.25f;
      s.simulationSpace = SimulationSpace::World;
      s.sizeOverLifetime = Grow(0.7f, 2.2f);
      s.colorOverLifetime = Fade(Color::white());
      s.maxParticles = 150;
      break;
    case ParticlePreset::Sand:
      s.startLifetime = {0.6f, 1.1f};
      s.startSpeed = {3.0f, 6.0f};
      s.startSize = {0.08f, 0.18f};
      s.startColor = {Color(0.90f, 0.80f, 0.55f, 1), Color(0.98f, 0.90f, 0.68f, 1)};
      s.gravityModifier = 1.2f;
      s.rateOverTime = 60.0f;
      s.angle = 30.0f;
      s.radius = 0.2f;
      s.simulationSpace = SimulationSpace::World;
      // Grains stay opaque for 70% of their life and fade only at the end.
      s.colorOverLifetime = {
          {{0.0f, Color::white()}, {0.7f, Color::white()}, {1.0f, Color::white().WithAlpha(0)}}};
      s.maxParticles = 200;
      break;
    case ParticlePreset::Debris:
      s.startLifetime = {0.8f, 1.6f};
      s.startSpeed = {3.0f, 7.0f};
      s.startSize = {0.1f, 0.25f};
      s.startRotation = {0.0f, 360.0f};
      s.angularVelocity = {-360.0f, 360.0f};
      s.startColor = {Color(0.30f, 0.24f, 0.18f, 1), Color(0.45f, 0.38f, 0.30f, 1)};
      s.gravityModifier = 1.5f;
      s.rateOverTime = 30.0f;
      s.angle = 35.0f;
      s.radius = 0.2f;
      s.simulationSpace = SimulationSpace::World;
      s.maxParticles = 150;
      break;
    case ParticlePreset::NitroFlame:
      s.startLifetime = {0.12f, 0.22f};
      s.startSpeed = {6.0f, 9.0f};
      s.startSize = {0.25f, 0.4f};
      s.startRotation = {0.0f, 360.0f};
      s.startColor = {Color(0.35f, 0.6f, 1.0f, 1), Color(1.0f, 0.65f, 0.25f, 1)};
      s.rateOverTime = 90.0f;
      s.angle = 6.0f;
      s.radius = 0.05f;
      // Simulated in the emitter's own space, so the flame moves and turns with it instead of
      // trailing behind.
      s.simulationSpace = SimulationSpace::Local;
      s.sizeOverLifetime = Grow(1.0f, 0.2f);
      // This tint multiplies the start colour, so the blue grains also lose their blue as they
      // age: (0.35, 0.6, 1) ends near (0.35, 0.24, 0.1).
      s.colorOverLifetime = {{{0.0f, Color::white()}, {1.0f, Color(1, 0.4f, 0.1f, 0)}}};
      s.maxParticles = 60;
      break;
    case ParticlePreset::Splash:
    case ParticlePreset::LavaSplash: {
      // Both splashes move alike; only the start colour differs here, and the glow of lava comes
      // from its material.
      const bool lava = preset == ParticlePreset::LavaSplash;
      s.duration = 1.0f;
      s.looping = false;
      s.startLifetime = {0.8f, 1.4f};
      s.startSpeed = {4.0f, 9.0f};
      s.startSize = {0.15f, 0.4f};
      s.startColor = lava ? ColorRange(Color(1.0f, 0.45f, 0.05f, 1), Color(1.0f, 0.8f, 0.2f, 1))
                          : ColorRange(Color(0.75f, 0.9f, 1.0f, 0.8f), Color(1, 1, 1, 0.9f));
      s.gravityModifier = 1.4f;
      s.rateOverTime = 0.0f;
      // With no steady rate these two bursts are the whole effect: 35 to 50 drops at once and 15
      // to 20 more at 0.08 s, at most 70 against a cap of 120.
      s.bursts = {{0.0f, {35.0f, 50.0f}, 1, 0.01f}, {0.08f, {15.0f, 20.0f}, 1, 0.01f}};
      s.angle = 30.0f;
      s.radius = 0.8f;
      s.simulationSpace = SimulationSpace::World;
      s.sizeOverLifetime = Grow(1.0f, 0.5f);
      s.colorOverLifetime = {
          {{0.0f, Color::white()}, {0.75f, Color::white()}, {1.0f, Color::white().WithAlpha(0)}}};
      s.maxParticles = 120;
      break;
    }
    case ParticlePreset::Sparks:
      s.startLifetime = {0.25f, 0.6f};
      s.startSpeed = {5.0f, 12.0f};
      s.startSize = {0.05f, 0.1f};
      s.startColor = {Color(1.0f, 0.75f, 0.3f, 1), Color(1.0f, 0.95f, 0.7f, 1)};
      s.gravityModifier = 1.0f;
      s.rateOverTime = 80.0f;
      s.shape = EmitterShape::Hemisphere;
      s.radius = 0.1f;
      s.simulationSpace = SimulationSpace::World;
      s.renderMode = ParticleRenderMode::Stretched;
      s.lengthScale = 1.0f;
      s.speedScale = 0.04f;
      s.colorOverLifetime = {{{0.0f, Color::white()}, {1.0f, Color(1, 0.4f, 0.1f, 0)}}};
      s.maxParticles = 200;
      break;
    case ParticlePreset::Explosion:
      s.duration = 1.5f;
      s.looping = false;
      s.startLifetime = {0.5f, 1.2f};
      s.startSpeed = {2.0f, 8.0f};
      s.startSize = {1.0f, 2.2f};
      s.startRotation = {0.0f, 360.0f};
      s.angularVelocity = {-90.0f, 90.0f};
      s.startColor = {Color(1.0f, 0.55f, 0.1f, 1), Color(1.0f, 0.85f, 0.35f, 1)};
      s.gravityModifier = -0.2f;
      s.drag = 2.5f;
      s.rateOverTime = 0.0f;
      s.bursts = {{0.0f, {40.0f, 55.0f}, 1, 0.01f}};
      s.shape = EmitterShape::Sphere;
      s.radius = 0.6f;
      s.simulationSpace = SimulationSpace::World;
      s.sizeOverLifetime = Grow(0.6f, 2.0f);
      // White leaves the start colour as it is, then the tint goes through orange at 35% of the
      // life to a clear dark grey.
      s.colorOverLifetime = {{{0.0f, Color::white()},
                              {0.35f, Color(1.0f, 0.5f, 0.2f, 0.9f)},
                              {1.0f, Color(0.25f, 0.22f, 0.2f, 0.0f)}}};
      s.maxParticles = 100;
      break;
    case ParticlePreset::Confetti:
      s.duration = 3.0f;
      s.looping = false;
      s.startLifetime = {2.5f, 4.0f};
      s.startSpeed = {6.0f, 12.0f};
      s.startSize = {0.12f, 0.22f};
      s.startRotation = {0.0f, 360.0f};
      s.angularVelocity = {-360.0f, 360.0f};
      // The hue is drawn per piece and replaces the start colour; only the start colour's alpha is
      // kept.
      s.randomHue = true;
      s.gravityModifier = 0.35f;
      s.drag = 0.9f;
      s.rateOverTime = 0.0f;
      s.bursts = {{0.0f, 120.0f, 1, 0.01f}};
      s.angle = 30.0f;
      s.radius = 0.5f;
      s.simulationSpace = SimulationSpace::World;
      s.colorOverLifetime = {
          {{0.0f, Color::white()}, {0.85f, Color::white()}, {1.0f, Color::white().WithAlpha(0)}}};
      s.maxParticles = 300;
      break;
  }
  return s;
}

std::shared_ptr<Material> PresetMaterial(ParticlePreset preset) {
  // Kept for the whole run and shared, so a change to the returned material shows in every system
  // that uses it.
  static std::array<std::shared_ptr<Material>, kPresetCount> cache;
  auto& slot = cache[static_cast<int>(preset)];
  if (slot) return slot;
  slot = Material::Create(std::string("particles ") + kNames[static_cast<int>(preset)],
                          ShaderKind::Particles);
  switch (preset) {
    case ParticlePreset::SkidSmoke:
    case ParticlePreset::Dust:
      slot->mainTexture = SpriteTexture(Sprite::Puff);
      break;
    case ParticlePreset::Debris:
    case ParticlePreset::Confetti:
      slot->mainTexture = SpriteTexture(Sprite::Square);
      break;
    case ParticlePreset::NitroFlame:
    case ParticlePreset::Sparks:
    case ParticlePreset::LavaSplash:
    case ParticlePreset::Explosion:
      slot->mainTexture = SpriteTexture(Sprite::Dot);
      // Additive blending suits the glowing presets: overlapping dots add up and get brighter.
      slot->blend = BlendMode::Additive;
      slot->emissionColor = Color(1.5f, 1.5f, 1.5f, 1);  // bright enough to bloom
      break;
    case ParticlePreset::Sand:
    case ParticlePreset::Splash:
      slot->mainTexture = SpriteTexture(Sprite::Dot);
      break;
  }
  return slot;
}

// The match is exact, including case; an unknown name gives nullopt.
std::optional<ParticlePreset> ParticlePresetFromName(std::string_view name) {
  for (int i = 0; i < kPresetCount; ++i) {
    if (name == kNames[i]) return static_cast<ParticlePreset>(i);
  }
  return std::nullopt;
}

const char* ParticlePresetName(ParticlePreset preset) {
  const int i = static_cast<int>(preset);
  // The enum can hold any byte, so a value such as 200 must give an empty name and not read past
  // the table.
  return i >= 0 && i < kPresetCount ? kNames[i] : "";
}

}  // namespace fw
