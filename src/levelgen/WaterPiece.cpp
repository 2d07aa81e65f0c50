// "water": a pool of deep water sunk into the track (the car drowns in it unless it gets out
// quickly), or with `shallow`, a sheet of water over the road that the car wades through.
#include "level/DeadWater.h"
#include "level/ScrollingTexture.h"
#include "level/WaterLavaParticle.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/Pool.h"
#include "levelgen/SurfacePiece.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game {
namespace {

const Vector2 kFlow(0.03f, 0.012f);

// The water's body, its surface marker and its zone, under `root`.
DeadWater* AddWater(LevelBuild& level, GameObject* root, const std::string& name, Vector3 centre,
                    Vector3 size, float surface, Vector3 zoneCentre, Vector3 zoneSize) {
  // Children are placed in the same level coordinates as `root`, not as offsets from it; both
  // callers pass positions built from the level's own origin.
  GameObject* body = level.Object(name + " water", centre, root->transform());
  MeshRenderer* look =
      level.Draw(body, MeshBuilder::Box(size, 0.25f), LevelMaterialOf(LevelMaterial::Water));
  auto* flow = body->AddComponent<ScrollingTexture>();
  flow->target = look;
  flow->speed = kFlow;
  // The surface height is handed over as an object, not a number: DeadWater gets this marker in
  // `waterY`, so it must stand at `surface` whatever the centres of the body and the zone.
  GameObject* marker = level.Object("waterY", {centre.x, surface, 0.0f}, root->transform());
  GameObject* zone = level.Object(name + " zone", zoneCentre, root->transform());
  level.Trigger(zone, zoneSize);
  auto* water = zone->AddComponent<DeadWater>();
  water->waterY = marker;
  // Returned so that a caller can adjust the zone afterwards, as the shallow piece does; the deep
  // one ignores it.
  return water;
}

class DeepWaterPiece : public PoolPiece {
 public:
  using PoolPiece::PoolPiece;

  void Build(LevelBuild& level) const override {
    const PoolShape pool = Shape();
    GameObject* root = BuildBasin(level, id, pool, LevelMaterialOf(LevelMaterial::BasinWall),
                                  LevelMaterialOf(LevelMaterial::Glass));
    // The drawn water and the zone share one volume here, so the zone ends level with the liquid,
    // with no margin as in the shallow piece.
    AddWater(level, root, id, pool.liquidCentre(), pool.liquidSize(), pool.surface(),
             pool.liquidCentre(), pool.liquidSize());
  }
};

class ShallowWaterPiece : public SurfacePiece {
 public:
  ShallowWaterPiece(float length, float depth, bool spray)
      : SurfacePiece(length, 1, SurfaceLook::Asphalt), depth_(depth), spray_(spray) {}

  // Flat along its whole length: the depth is added above the road instead of being cut into it.
  float Height(float) const override { return 0.0f; }

  void Build(LevelBuild& level) const override {
    const float mid = start.x + length_ * 0.5f;
    const float surface = start.y + depth_;
    GameObject* root = level.Object(id, {mid, start.y, 0.0f});
    // The zone reaches a little below the road and above the water, so wheels on the road
    // are in it.
    const float zoneBottom = start.y - 0.2f, zoneTop = surface + 0.5f;
    // With start.y 0 and depth 0.3, the sheet fills 0 to 0.3, while the zone runs from -0.2 to
    // 0.8: 1.0 high, centred at 0.3. The sheet is also 0.2 narrower than the track, but the zone
    // spans its full width.
    DeadWater* water = AddWater(level, root, id, {mid, start.y + depth_ * 0.5f, 0.0f},
                                {length_, depth_, Track::kWidth - 0.2f}, surface,
                                {mid, (zoneBottom + zoneTop) * 0.5f, 0.0f},
                                {length_, zoneTop - zoneBottom, Track::kWidth});
    water->smallWater = true;
    if (!spray_) return;
    GameObject* edge =
        level.Object(id + " spray", {start.x + 0.5f, start.y + 1.0f, 0.0f}, root->transform());
    // Centred half a unit in and one unit long, this trigger covers just the first unit of the
    // water, from the road to 2 above it. The shortest piece is 4 long, so it always fits.
    level.Trigger(edge, {1.0f, 2.0f, Track::kWidth});
    auto* splash = edge->AddComponent<WaterLavaParticle>();
    splash->particle = level.waterSplash;
    splash->angle = {90.0f, 0.0f, 0.0f};
    splash->positionY = surface;
    splash->isCustomSize = true;
    splash->customSize = {2.5f, 2.5f, 2.5f};
  }

 private:
  float depth_;
  bool spray_;
};

}  // namespace

std::unique_ptr<Piece> MakeWaterPiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 4.0f, 200.0f);
  if (params.Flag("shallow", false)) {
    const float depth = params.Number("depth", 0.3f, 0.05f, 1.0f);
    const bool spray = params.Flag("spray", true);
    return std::make_unique<ShallowWaterPiece>(length, depth, spray);
  }
  // `depth` is read separately in each branch because the two kinds of water have different
  // limits; `spray` is read for shallow water only.
  const PoolDepth d = ReadPoolDepth(params, 4.0f, 0.6f, "water");
  return std::make_unique<DeepWaterPiece>(length, d.depth, d.level);
}

}  // namespace fw::game
