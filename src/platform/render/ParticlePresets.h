#pragma once
// The particle effects the game uses, ready made: settings and a shared material each, so
// every system of one kind batches into one draw. Content files name them ("skid_smoke").

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/ParticleSimulation.h"

namespace fw {

enum class ParticlePreset : uint8_t {
  SkidSmoke,   ///< grey tyre smoke, world space, rises and spreads
  Dust,        ///< brown puffs thrown by wheels on dirt
  Sand,        ///< pale grains that fall back quickly
  Debris,      ///< dark chunks with gravity
  NitroFlame,  ///< short bright blue-orange flame, additive, local space
  Splash,      ///< a burst of water drops
  LavaSplash,  ///< a burst of glowing drops
  Sparks,      ///< fast stretched sparks with gravity
  Explosion,   ///< a fireball burst with smoke
  Confetti,    ///< colourful squares falling and spinning
};

ParticleSettings PresetSettings(ParticlePreset preset);
/// The one material every system of this preset shares.
std::shared_ptr<Material> PresetMaterial(ParticlePreset preset);

std::optional<ParticlePreset> ParticlePresetFromName(std::string_view name);
const char* ParticlePresetName(ParticlePreset preset);

}  // namespace fw
