// "conveyor": a belt level with the road, `length` long, running at `speed` m/s (positive
// carries forward, negative back). Its rubber grips the tyres, so a car on it goes its way:
// a car left standing rides along, one driving against it struggles. Drums at its ends,
// side frames and legs down to the ground, the drive with its lamp behind.
//
// "tankbelt": a bridge over a break in the track made of a caterpillar track on its wheels,
// `length` long; the tread plates run with the car's speed as it drives over.
#include <cmath>

#include "level/ScrollingTexture.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/Conveyor.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/TankBeltMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

constexpr float kBeltThickness = 0.5f;
constexpr float kDrumRadius = 0.3f;
// How hard the belt's rubber holds a tyre's spin (see PhysicMaterial::rollingFriction): enough
// that a car left standing rides along at nearly the belt's speed, and one driving can still
// pull away.
constexpr float kBeltGrip = 4.0f;
// Texture repeats per metre of belt.
constexpr float kBeltUv = 0.5f;

class ConveyorPiece : public Piece {
 public:
  ConveyorPiece(float length, float speed) : length_(length), speed_(speed) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(length_, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    const float x = start.x + length_ * 0.5f;
    const float y = start.y - 0.002f;  // a hair under the road: a wheel never meets its edge
    GameObject* root = level.Object(id, {x, y, 0.0f});
    Transform* t = root->transform();

    // The conveyor's body, turned so that its up axis points back along the road: the belt's
    // surface moves against its up axis, forward for a positive speed.
    GameObject* belt = level.Object(id + " belt", {x, y - kBeltThickness * 0.5f, 0.0f}, t);
    belt->SetLayer(GameLayers::kTrack);
    belt->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    KinematicBody(belt);
    belt->AddComponent<Conveyor>()->speed = speed_;
    GameObject* top =
        level.Object(id + " belt top", belt->transform()->position(), belt->transform());
    top->transform()->SetRotation(Quaternion::identity());
    top->SetLayer(GameLayers::kTrack);
    auto* box = top->AddComponent<BoxCollider>();
    box->SetSize({length_, kBeltThickness, Track::kWidth});
    box->SetFriction(1.0f);
    box->SetRollingFriction(kBeltGrip);

    // The rubber, its ribs running with the belt.
    GameObject* rubber = level.Object(id + " rubber", {x, y + 0.001f, 0.0f}, t);
    MeshRenderer* look =
        level.Draw(rubber, MeshBuilder::Plane(length_, Track::kWidth - 0.2f, 1, 1, kBeltUv),
                   LevelMaterialOf(LevelMaterial::Belt), false);
    look->material();  // its own copy: each conveyor scrolls at its own speed
    auto* scroll = rubber->AddComponent<ScrollingTexture>();
    scroll->target = look;
    scroll->speed = {-speed_ * kBeltUv, 0.0f};

    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    level.Draw(level.Object(id + " underside", {x, y - kBeltThickness * 0.5f - 0.05f, 0}, t),
               MeshBuilder::Box({length_, kBeltThickness - 0.1f, Track::kWidth - 0.3f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Rubber));
    for (float end : {-1.0f, 1.0f}) {
      GameObject* drum = level.Object(
          id + " drum", {x + end * (length_ * 0.5f - kDrumRadius), y - kDrumRadius, 0}, t);
      level.Draw(drum, CylinderZ(kDrumRadius + 0.02f, Track::kWidth + 0.4f, 20), steel, false);
      auto* spin = drum->AddComponent<SimpleRotate>();
      // The top of the drum moves with the belt.
      spin->rotPower = speed_ / kDrumRadius * Mathf::Rad2Deg;
      spin->rotDirection = {0, 0, -1};
    }
    for (float z : {-Track::kWidth * 0.5f - 0.2f, Track::kWidth * 0.5f + 0.2f}) {
      level.Draw(level.Object(id + " frame", {x, y - 0.35f, z}, t),
                 MeshBuilder::Box({length_ + 0.4f, 0.9f, 0.35f}, 0.5f), paint);
      // Arrows on the frame show which way it runs.
      const int arrows = std::max(1, static_cast<int>(length_ / 5.0f));
      for (int i = 0; i < arrows; ++i) {
        const float ax = start.x + length_ * (i + 0.5f) / arrows;
        const float dir = speed_ >= 0.0f ? 1.0f : -1.0f;
        level.Draw(level.Object(id + " arrow", {ax, y - 0.35f, z - 0.19f * (z < 0 ? 1 : -1)}, t),
                   Placed(MeshBuilder::Wedge({0.8f, 0.4f, 0.02f}), Vector3::zero(),
                          Quaternion::Euler(0, dir > 0 ? 0 : 180, -90)),
                   LevelMaterialOf(LevelMaterial::Rubber));
      }
    }
    const int legs = std::max(2, static_cast<int>(length_ / 8.0f) + 1);
    for (int i = 0; i < legs; ++i) {
      Legs(level, id, start.x + 0.6f + (length_ - 1.2f) * i / (legs - 1), y - 0.8f, 0.25f, paint,
           t);
    }
    // The drive behind the belt.
    const Vector3 drive(start.x + length_ - 1.5f, y - 1.2f, Track::kWidth * 0.5f + 1.2f);
    level.Draw(level.Object(id + " motor", drive, t),
               MeshBuilder::RoundedBox({2.2f, 1.4f, 1.4f}, 0.15f),
               LevelMaterialOf(LevelMaterial::Accent));
    Lamp(level, id + " lamp", drive + Vector3(0, 0.7f, 0), t, true);
  }

 private:
  float length_, speed_;
};

class TankBeltPiece : public Piece {
 public:
  explicit TankBeltPiece(float length) : length_(length) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(length_, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    constexpr float kRadius = 1.1f;  // of the track's ends round its sprockets
    constexpr float kPlate = 0.12f;  // tread thickness
    constexpr float kTreadUv = 0.6f;
    const float x = start.x + length_ * 0.5f;
    const float y = start.y;
    GameObject* root = level.Object(id, {x, y, 0.0f});
    Transform* t = root->transform();
    // The driving surface is part of the level's solid track.
    level.solids.AddBox({{x, y - kRadius, 0}, Quaternion::identity()},
                        {length_ * 0.5f, kRadius, Track::kWidth * 0.5f});

    const float run = length_ - 2.0f * kRadius;  // the straight runs between the ends
    const float width = Track::kWidth - 0.2f;
    auto tread = LevelMaterialOf(LevelMaterial::Tread);
    // The top run (under the car) and the bottom run, each running with the car's speed; the
    // bottom one is turned over, so it runs the other way, as a track's return run does.
    // BeltSpeed turns the car's speed into the tread's move per frame at 60 frames a second.
    const float beltSpeed = 1000.0f * kTreadUv / 60.0f;
    for (float side : {1.0f, -1.0f}) {
      GameObject* plates = level.Object(
          id + (side > 0 ? " top run" : " bottom run"),
          {x, side > 0 ? y - kPlate * 0.5f : y - 2.0f * kRadius + kPlate * 0.5f, 0}, t);
      MeshData mesh = SwappedUV(MeshBuilder::Plane(length_, width, 1, 1, kTreadUv));
      if (side < 0) mesh = Placed(std::move(mesh), Vector3::zero(), Quaternion::Euler(180, 0, 0));
      MeshRenderer* look = level.Draw(plates, std::move(mesh), tread, false);
      look->material();
      auto* mover = plates->AddComponent<TankBeltMover>();
      mover->BeltSpeed = beltSpeed;
    }
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    auto paint = LevelMaterialOf(LevelMaterial::Accent);
    for (float end : {-1.0f, 1.0f}) {
      const Vector3 at(x + end * run * 0.5f, y - kRadius, 0);
      level.Draw(level.Object(id + " end", at, t),
                 Placed(MeshBuilder::Ring(kRadius - kPlate, kPlate, width, 180.0f, 24,
                                          end > 0 ? 0.0f : 180.0f, kTreadUv),
                        Vector3::zero()),
                 tread);
      level.Draw(level.Object(id + " sprocket", at, t),
                 GearMesh(kRadius - 0.2f, width - 0.6f, 14, 0.18f), steel);
    }
    // Road wheels between the runs, side skirts (the machine's paint) over them.
    const int wheels = std::max(2, static_cast<int>(run / 1.6f));
    for (int i = 0; i < wheels; ++i) {
      const float wx = x - run * 0.5f + run * (i + 0.5f) / wheels;
      level.Draw(level.Object(id + " road wheel", {wx, y - 2.0f * kRadius + 0.6f, 0}, t),
                 CylinderZ(0.45f, width - 0.4f, 18), steel);
    }
    for (float z : {-Track::kWidth * 0.5f - 0.1f, Track::kWidth * 0.5f + 0.1f}) {
      level.Draw(level.Object(id + " skirt", {x, y - kRadius * 0.7f, z}, t),
                 MeshBuilder::RoundedBox({run + 0.8f, kRadius * 0.9f, 0.12f}, 0.05f), paint);
    }
    Legs(level, id, x - run * 0.3f, y - 2.0f * kRadius, 0.3f,
         LevelMaterialOf(LevelMaterial::Support), t);
    Legs(level, id, x + run * 0.3f, y - 2.0f * kRadius, 0.3f,
         LevelMaterialOf(LevelMaterial::Support), t);
  }

 private:
  float length_;
};

}  // namespace

std::unique_ptr<Piece> MakeConveyorPiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 4.0f, 200.0f);
  const float speed = params.Number("speed", 6.0f, -30.0f, 30.0f);
  return std::make_unique<ConveyorPiece>(length, speed);
}

std::unique_ptr<Piece> MakeTankBeltPiece(PieceParams& params) {
  const float length = params.Number("length", 16.0f, 6.0f, 100.0f);
  return std::make_unique<TankBeltPiece>(length);
}

}  // namespace fw::game
