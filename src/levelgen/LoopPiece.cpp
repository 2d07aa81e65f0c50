// "loop": a vertical loop of `radius` standing on a flat stretch of road, `lead` metres of
// road before and after the ring. The ring is two overlapping halves of triangle mesh: the
// near half (rising from the bottom) and the far half (coming back down). The road in runs
// through the far half's lower part and the road out through the near half's, so each half is
// solid only while the car needs it: zones high in the loop hand over from one to the other
// as the car goes round, and the lower part not in use is drawn as glass.
#include "level/TrackSwitchZone.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/TrackMesh.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

constexpr float kBand = 0.5f;       // the ring's thickness
constexpr float kHalfArc = 200.0f;  // each half, so they overlap over the top
constexpr float kOnAt = 140.0f;     // the far half turns solid here, on the way up
constexpr float kOffAt = 250.0f;    // the near half stops being solid here, on the way down
constexpr float kZoneInset = 1.2f;  // zones sit this far inside the driving surface
// The lower parts of the ring, each side of the bottom, that the road in or out runs through.
constexpr float kLowArc = 70.0f;

class LoopPiece : public Piece {
 public:
  LoopPiece(float radius, float lead) : radius_(radius), lead_(lead) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    const Vector2 to = from + Vector2(length(), 0.0f);
    track.Lay({from, to}, SurfaceLook::Asphalt);
    return to;
  }

  void Build(LevelBuild& level) const override {
    const Vector3 centre(start.x + lead_ + radius_, start.y + radius_, 0.0f);
    GameObject* loop = level.Object(id, centre);
    Transform* t = loop->transform();
    auto asphalt = LevelMaterialOf(LevelMaterial::Asphalt);
    auto glass = LevelMaterialOf(LevelMaterial::Glass);

    // The ring above the road is always solid to look at; its two lower parts change.
    level.Draw(level.Object(id + " ring", centre, t), Band(360.0f - 2.0f * kLowArc, kLowArc, 64),
               asphalt);
    for (float side : {-1.0f, 1.0f}) {
      // Painted rims on the ring's faces and white lines on its driving surface: they stand
      // clear of the car's path, so they go all the way round.
      level.Draw(level.Object(id + " rim",
                              centre + Vector3(0, 0, side * (Track::kWidth * 0.5f + 0.02f)), t),
                 MeshBuilder::Ring(radius_ - 0.05f, kBand + 0.1f, 0.04f, 360.0f, 96),
                 LevelMaterialOf(LevelMaterial::RampPaint));
      level.Draw(level.Object(id + " line",
                              centre + Vector3(0, 0, side * (Track::kWidth * 0.5f - 1.0f)), t),
                 MeshBuilder::Ring(radius_ - 0.01f, 0.01f, 0.18f, 360.0f, 96),
                 LevelMaterialOf(LevelMaterial::EdgeLine));
    }
    GameObject* nearSolid = Part(level, t, centre, "near lower", Band(kLowArc, 0.0f, 16), asphalt);
    GameObject* nearGlass =
        Part(level, t, centre, "near lower glass", Band(kLowArc, 0.0f, 16), glass);
    GameObject* farSolid =
        Part(level, t, centre, "far lower", Band(kLowArc, 360.0f - kLowArc, 16), asphalt);
    GameObject* farGlass =
        Part(level, t, centre, "far lower glass", Band(kLowArc, 360.0f - kLowArc, 16), glass);

    GameObject* nearHalf = Half(level, t, centre, "near", 0.0f);
    GameObject* farHalf = Half(level, t, centre, "far", 360.0f - kHalfArc);
    nearGlass->SetActive(false);
    farSolid->SetActive(false);
    farHalf->SetActive(false);
    TrackSwitchZone* up = Zone(level, t, centre, kOnAt);
    up->turnOn = {farHalf, farSolid};
    up->turnOff = {farGlass};
    TrackSwitchZone* down = Zone(level, t, centre, kOffAt);
    down->turnOn = {nearGlass};
    down->turnOff = {nearHalf, nearSolid};
  }

 private:
  float length() const { return 2.0f * (radius_ + lead_); }

  MeshData Band(float arc, float from, int segments) const {
    return MeshBuilder::Ring(radius_, kBand, Track::kWidth, arc, segments, from, 0.25f);
  }

  GameObject* Part(LevelBuild& level, Transform* parent, Vector3 centre, const std::string& name,
                   MeshData mesh, std::shared_ptr<Material> material) const {
    GameObject* part = level.Object(id + " " + name, centre, parent);
    level.Draw(part, std::move(mesh), std::move(material), false);
    return part;
  }

  GameObject* Half(LevelBuild& level, Transform* parent, Vector3 centre, const std::string& name,
                   float startDegrees) const {
    GameObject* half = level.Object(id + " " + name + " half", centre, parent);
    half->SetLayer(GameLayers::kTrack);
    auto* collider = half->AddComponent<MeshCollider>();
    collider->SetMesh(std::make_shared<TriangleMesh>(ToTriangleMesh(
        MeshBuilder::Ring(radius_, kBand, Track::kWidth, kHalfArc, 48, startDegrees))));
    return half;
  }

  TrackSwitchZone* Zone(LevelBuild& level, Transform* parent, Vector3 centre, float degrees) const {
    const float a = degrees * Mathf::Deg2Rad;
    const float r = radius_ - kZoneInset;
    GameObject* zone = level.Object(
        id + " switch", centre + Vector3(std::sin(a) * r, -std::cos(a) * r, 0.0f), parent);
    level.Trigger(zone, {2.5f, 2.5f, Track::kWidth});
    return zone->AddComponent<TrackSwitchZone>();
  }

  float radius_, lead_;
};

}  // namespace

std::unique_ptr<Piece> MakeLoopPiece(PieceParams& params) {
  const float radius = params.Number("radius", 7.0f, 4.0f, 20.0f);
  const float lead = params.Number("lead", 4.0f, 1.0f, 50.0f);
  return std::make_unique<LoopPiece>(radius, lead);
}

}  // namespace fw::game
