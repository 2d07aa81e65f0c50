#include "levelgen/LevelMaterials.h"

#include <map>

#include "platform/render/Material.h"
#include "platform/render/ProceduralTextures.h"

namespace fw::game {
namespace {

struct Recipe {
  const char* name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::white();
  std::optional<ProceduralPattern> pattern;
  ProceduralTextureOptions texture;
  Color emission = Color::black();
  bool transparent = false;
  float smoothness = 0.35f;
  float specular = 0.25f;
};

ProceduralTextureOptions TwoColours(int cells, Color a, Color b, uint32_t seed = 1) {
  ProceduralTextureOptions o;
  o.cells = cells;
  o.primary = a;
  o.secondary = b;
  o.seed = seed;
  return o;
}

ProceduralTextureOptions Seeded(uint32_t seed) {
  ProceduralTextureOptions o;
  o.seed = seed;
  return o;
}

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
  }
  return {"Level"};
}

std::map<LevelMaterial, std::shared_ptr<Material>>& Made() {
  static std::map<LevelMaterial, std::shared_ptr<Material>> made;
  return made;
}

}  // namespace

void ResetLevelMaterials() {
  Made().clear();
}

std::shared_ptr<Material> LevelMaterialOf(LevelMaterial which) {
  auto& slot = Made()[which];
  if (slot) return slot;
  const Recipe r = RecipeOf(which);
  slot = Material::Create(r.name, r.shader);
  slot->color = r.color;
  if (r.pattern) slot->mainTexture = MakeProceduralTexture(*r.pattern, r.texture);
  slot->emissionColor = r.emission;
  slot->emissionUsesBaseMap = which == LevelMaterial::Lava;
  slot->smoothness = r.smoothness;
  slot->specular = r.specular;
  if (r.transparent) {
    slot->surface = SurfaceType::Transparent;
    slot->cull = CullMode::Off;
  }
  return slot;
}

}  // namespace fw::game
