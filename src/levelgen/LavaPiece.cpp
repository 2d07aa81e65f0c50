// "lava": a pool of glowing lava sunk into the track; whatever falls in is held fast, and the
// car blows up 2 s later.
#include "level/LavaWater.h"
#include "level/ScrollingTexture.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace fw::game {
namespace {

constexpr float kLightSpacing = 12.0f;

// Nothing is kept in the piece beyond what PoolPiece holds: Build is const, so what it makes lives
// in the level's objects.
class LavaPiece : public PoolPiece {
 public:
  using PoolPiece::PoolPiece;

  void Build(LevelBuild& level) const override {
    const PoolShape pool = Shape();
    auto rock = LevelMaterialOf(LevelMaterial::LavaRock);
    // The basin must come first, because its root is the parent of the lava, the lights, the
    // embers and the zone built below.
    GameObject* root = BuildBasin(level, id, pool, rock, rock);
    Transform* parent = root->transform();

    GameObject* body = level.Object(id + " lava", pool.liquidCentre(), parent);
    MeshRenderer* look = level.Draw(body, MeshBuilder::Box(pool.liquidSize(), 0.2f),
                                    LevelMaterialOf(LevelMaterial::Lava));
    look->SetShadowCastingMode(ShadowCastingMode::Off);
    auto* flow = body->AddComponent<ScrollingTexture>();
    flow->target = look;
    flow->speed = {0.01f, 0.004f};

    // The glow the lava throws on its basin and on the car above it.
    const float length = pool.x1 - pool.x0;
    // The division is cut down to a whole number, and max keeps one light for pools shorter than
    // 12. Each light sits in the middle of its equal share: a pool 30 long gets 2 lights, 7.5 and
    // 22.5 past x0.
    const int lights = std::max(1, static_cast<int>(length / kLightSpacing));
    for (int i = 0; i < lights; ++i) {
      const float x =
          pool.x0 + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(lights);
      auto* glow = level.Object(id + " glow", {x, pool.surface() + 1.5f, -1.0f}, parent)
                       ->AddComponent<Light>();
      glow->type = LightType::Point;
      glow->color = Color(1.0f, 0.45f, 0.12f);
      glow->intensity = 2.5f;
      glow->range = 14.0f;
      glow->shadows = LightShadows::None;
    }
    AddEmbers(level, parent, pool);

    GameObject* marker =
        level.Object("lavaY", {pool.liquidCentre().x, pool.surface(), 0.0f}, parent);
    // The zone reaches a little above the surface: touching the lava is enough.
    Vector3 zoneSize = pool.liquidSize();
    zoneSize.y += 0.3f;
    // The centre rises by half of the added 0.3, so the bottom of the zone stays level with the
    // liquid's and all of the growth is on top.
    GameObject* zone =
        level.Object(id + " zone", pool.liquidCentre() + Vector3(0, 0.15f, 0), parent);
    level.Trigger(zone, zoneSize);
    auto* lava = zone->AddComponent<LavaWater>();
    lava->lavaSplash = level.lavaSplash;
    lava->lavaY = marker;
  }

 private:
  // Sparks drifting up off the surface.
  void AddEmbers(LevelBuild& level, Transform* parent, const PoolShape& pool) const {
    GameObject* embers =
        level.Object(id + " embers", {pool.liquidCentre().x, pool.surface(), 0.0f}, parent);
    embers->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));  // emit upwards
    auto* ps = embers->AddComponent<ParticleSystem>();
    ps->UsePreset(ParticlePreset::Sparks);
    ParticleSettings& s = ps->settings();
    s.looping = true;
    // A pool 16 long gives a rate of 6.4; at 5 or shorter the floor of 2 keeps a few sparks
    // coming.
    s.rateOverTime = std::max(2.0f, (pool.x1 - pool.x0) * 0.4f);
    // Drops the bursts of the preset, so sparks come only at the steady rate.
    s.bursts.clear();
    s.shape = EmitterShape::Box;
    // In the emitter's own axes: after the turn by -90 about x, its y lies across the track and
    // its thin z points up. Sparks start half a unit inside the rim on each side.
    s.boxSize = {pool.x1 - pool.x0 - 1.0f, Track::kWidth - 1.0f, 0.1f};
    s.startSpeed = {0.5f, 2.0f};
    s.startLifetime = {1.0f, 2.5f};
    // Negative gravity lifts the sparks, so they speed up slowly as they rise.
    s.gravityModifier = -0.05f;
    s.simulationSpace = SimulationSpace::World;
  }
};

}  // namespace

std::unique_ptr<Piece> MakeLavaPiece(PieceParams& params) {
  const float length = params.Number("length", 16.0f, 4.0f, 200.0f);
  const PoolDepth d = ReadPoolDepth(params, 3.0f, 0.8f, "lava");
  return std::make_unique<LavaPiece>(length, d.depth, d.level);
}

}  // namespace fw::game
