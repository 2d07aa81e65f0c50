// "shark": a pool of deep water sunk into the track, `length` long, with a shark cruising it.
// The water's zone takes a car that falls in (ExplosionCarTrigger with isShark): the car is
// destroyed at the splash, the wreck is handed to the pool, and the shark rushes at it and
// drags it to the floor (SharkSwim). The front wall is glass, so all of it is seen.
#include <algorithm>
#include <memory>

#include "level/ScrollingTexture.h"
#include "level/WaterLavaParticle.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/Pool.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/SharkSwim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game {
namespace {

// The shark's look, its nose along its own +z: a long body, a tail fin, the dorsal fin that
// shows above the water while it cruises, two side fins and a pale belly.
MeshData SharkBody() {
  std::vector<MeshData> parts;
  parts.push_back(Placed(MeshBuilder::Capsule(0.42f, 3.0f, 16, 6), Vector3::zero(),
                         Quaternion::Euler(90, 0, 0), {1.0f, 1.0f, 0.85f}));
  // Wedges rise along their +x; turned a quarter about y, they rise towards the tail.
  parts.push_back(Placed(MeshBuilder::Wedge({0.8f, 0.7f, 0.08f}), {0, 0.62f, -0.15f},
                         Quaternion::Euler(0, 90, 0)));
  parts.push_back(Placed(MeshBuilder::Wedge({0.6f, 0.9f, 0.08f}), {0, 0.4f, -1.75f},
                         Quaternion::Euler(0, 90, 0)));
  parts.push_back(Placed(MeshBuilder::Wedge({0.5f, 0.6f, 0.08f}), {0, -0.35f, -1.7f},
                         Quaternion::Euler(180, 90, 0)));
  for (float side : {-1.0f, 1.0f}) {
    parts.push_back(Placed(MeshBuilder::Box({0.7f, 0.06f, 0.4f}), {side * 0.55f, -0.2f, 0.5f},
                           Quaternion::Euler(0, side * 20.0f, side * -15.0f)));
  }
  return Merged(parts);
}

std::shared_ptr<Material> SharkSkin() {
  auto skin = Material::Create("Shark", ShaderKind::Lit);
  skin->color = Color(0.36f, 0.42f, 0.5f);
  skin->smoothness = 0.55f;
  skin->specular = 0.3f;
  return skin;
}

class SharkPiece : public PoolPiece {
 public:
  SharkPiece(float length, float depth, float level, float speed)
      : PoolPiece(length, depth, level), speed_(speed) {}

  void Build(LevelBuild& level) const override {
    const PoolShape pool = Shape();
    GameObject* root = BuildBasin(level, id, pool, LevelMaterialOf(LevelMaterial::BasinWall),
                                  LevelMaterialOf(LevelMaterial::Glass));
    Transform* parent = root->transform();
    GameObject* body = level.Object(id + " water", pool.liquidCentre(), parent);
    MeshRenderer* look = level.Draw(body, MeshBuilder::Box(pool.liquidSize(), 0.25f),
                                    LevelMaterialOf(LevelMaterial::Water));
    auto* flow = body->AddComponent<ScrollingTexture>();
    flow->target = look;
    flow->speed = {0.03f, 0.012f};

    // The zone is the water and a little above it: the splash is where the shark strikes.
    Vector3 zoneSize = pool.liquidSize();
    zoneSize.y += 0.4f;
    GameObject* zone =
        level.Object(id + " zone", pool.liquidCentre() + Vector3(0, 0.2f, 0), parent);
    level.Trigger(zone, zoneSize);
    zone->AddComponent<ExplosionCarTrigger>()->isShark = true;
    auto* splash = zone->AddComponent<WaterLavaParticle>();
    splash->particle = level.waterSplash;
    splash->angle = {90.0f, 0.0f, 0.0f};
    splash->positionY = pool.surface();

    const float margin = 2.2f;
    const float from = pool.x0 + std::min(margin, (pool.x1 - pool.x0) * 0.5f - 0.1f);
    const float to = pool.x1 - std::min(margin, (pool.x1 - pool.x0) * 0.5f - 0.1f);
    // Its back just under the surface, so the fin stands well out of the water.
    const float cruiseY = pool.surface() - 0.4f;
    GameObject* shark = level.Object(id + " shark", {from, cruiseY, 0.6f}, parent);
    level.Draw(shark, SharkBody(), SharkSkin(), false);
    auto* swim = shark->AddComponent<SharkSwim>();
    swim->pool = zone->transform();
    swim->from = from;
    swim->to = to;
    swim->cruiseY = cruiseY;
    swim->floorY = pool.floor();
    swim->speed = speed_;
  }

 private:
  float speed_;
};

}  // namespace

std::unique_ptr<Piece> MakeSharkPiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 6.0f, 200.0f);
  const PoolDepth d = ReadPoolDepth(params, 5.0f, 0.8f, "water");
  const float speed = params.Number("speed", 3.0f, 0.0f, 12.0f);
  return std::make_unique<SharkPiece>(length, d.depth, d.level, speed);
}

}  // namespace fw::game
