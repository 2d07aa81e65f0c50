// "bridge": a hanging bridge of loose wooden planks over a break `length` metres long, each
// plank hinged to the next and the end ones to the roads, sagging `sag` metres in the middle.
// The planks give under the car and swing; the bridge is calmed (its planks' motion stopped)
// 2 s after the level starts, so it hangs still when the car comes. A car that falls off is
// lost in the pit below.
//
// "pontoon": a pool of deep water crossed on floats that bob under the car, each held to its
// place by a spring, settled a second after the level starts. A car that slips between them
// drowns.
#include <cmath>

#include "level/DeadWater.h"
#include "level/ScrollingTexture.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/Pool.h"
#include "mechanisms/Movebridge.h"
#include "mechanisms/PontoneFixVelocity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

constexpr float kPlank = 0.22f;  // thickness
constexpr float kPlankMass = 40.0f;

class BridgePiece : public Piece {
 public:
  BridgePiece(float length, float sag) : length_(length), sag_(sag) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(length_, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x + length_ * 0.5f, start.y, 0.0f});
    Transform* t = root->transform();
    const int planks = std::max(4, static_cast<int>(length_ / 1.0f));
    // The joints between planks lie on a shallow curve from one road's edge to the other.
    std::vector<Vector3> joints;
    for (int i = 0; i <= planks; ++i) {
      const float s = static_cast<float>(i) / planks;
      const float drop = sag_ * (1.0f - (2.0f * s - 1.0f) * (2.0f * s - 1.0f));
      joints.push_back({start.x + length_ * s, start.y - kPlank * 0.5f - drop, 0.0f});
    }
    auto* calm = root->AddComponent<Movebridge>();
    calm->onlyCalmDown = true;
    Rigidbody* previous = nullptr;
    auto wood = LevelMaterialOf(LevelMaterial::Wood);
    for (int i = 0; i < planks; ++i) {
      const Vector3 a = joints[i], b = joints[i + 1];
      const float span = (b - a).magnitude();
      GameObject* plank = level.Object(id + " plank", (a + b) * 0.5f, t);
      plank->SetLayer(GameLayers::kTrack);
      plank->transform()->SetRotation(
          Quaternion::Euler(0, 0, std::atan2(b.y - a.y, b.x - a.x) * Mathf::Rad2Deg));
      auto* body = plank->AddComponent<Rigidbody>();
      body->SetMass(kPlankMass);
      body->SetDrag(0.5f);
      body->SetAngularDrag(2.0f);
      auto* box = plank->AddComponent<BoxCollider>();
      box->SetSize({span - 0.05f, kPlank, Track::kWidth - 0.6f});
      box->SetFriction(0.9f);
      level.Draw(plank, MeshBuilder::Box({span - 0.05f, kPlank, Track::kWidth - 0.6f}, 0.5f), wood,
                 false);
      // Each plank hangs from the one before it (the first from the road's edge).
      auto* hinge = plank->AddComponent<HingeJoint>();
      hinge->SetAxis({0, 0, 1});
      hinge->SetAnchor({-span * 0.5f, 0, 0});
      if (previous) hinge->SetConnectedBody(previous);
      if (i == planks - 1) {
        auto* end = plank->AddComponent<HingeJoint>();
        end->SetAxis({0, 0, 1});
        end->SetAnchor({span * 0.5f, 0, 0});
      }
      calm->parts.push_back(body);
      previous = body;
    }
    BuildRopes(level, t, joints);
    PitZone(level, id + " pit", start.x, start.x + length_);
  }

 private:
  // Posts at both ends, and the rope handrails between them hanging like the planks.
  void BuildRopes(LevelBuild& level, Transform* parent, const std::vector<Vector3>& joints) const {
    auto wood = LevelMaterialOf(LevelMaterial::Wood);
    auto rope = LevelMaterialOf(LevelMaterial::Rope);
    std::vector<MeshData> ropes;
    for (float z : {-Track::kWidth * 0.5f + 0.2f, Track::kWidth * 0.5f - 0.2f}) {
      for (float x : {start.x - 0.3f, start.x + length_ + 0.3f}) {
        level.Draw(level.Object(id + " post", {x, start.y + 0.8f, z}, parent),
                   MeshBuilder::Box({0.3f, 1.6f, 0.3f}, 0.5f), wood);
      }
      for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vector3 up(0, 1.3f, z);
        ropes.push_back(Rod(joints[i] + up, joints[i + 1] + up, 0.05f, 6));
        ropes.push_back(Rod(joints[i] + Vector3(0, 0.1f, z), joints[i] + up, 0.025f, 5));
      }
    }
    level.Draw(level.Object(id + " ropes", Vector3::zero(), parent), Merged(ropes), rope);
  }

  float length_, sag_;
};

class PontoonPiece : public PoolPiece {
 public:
  using PoolPiece::PoolPiece;

  void Build(LevelBuild& level) const override {
    const PoolShape pool = Shape();
    GameObject* root = BuildBasin(level, id, pool, LevelMaterialOf(LevelMaterial::BasinWall),
                                  LevelMaterialOf(LevelMaterial::Glass));
    Transform* t = root->transform();
    // The water, as deep water is: the car drowns in it.
    GameObject* body = level.Object(id + " water", pool.liquidCentre(), t);
    MeshRenderer* look = level.Draw(body, MeshBuilder::Box(pool.liquidSize(), 0.25f),
                                    LevelMaterialOf(LevelMaterial::Water));
    auto* flow = body->AddComponent<ScrollingTexture>();
    flow->target = look;
    flow->speed = {0.03f, 0.012f};
    GameObject* marker = level.Object("waterY", {pool.liquidCentre().x, pool.surface(), 0.0f}, t);
    GameObject* zone = level.Object(id + " zone", pool.liquidCentre(), t);
    level.Trigger(zone, pool.liquidSize());
    zone->AddComponent<DeadWater>()->waterY = marker;

    // The floats: their decks at the road's height, each on a spring that lets it sink a
    // little under the car and rock back.
    constexpr float kFloat = 1.4f;  // height
    constexpr float kFloatMass = 250.0f;
    constexpr float kSpring = 40000.0f;
    const float inner = pool.x1 - pool.x0 - 0.8f;
    const int floats = std::max(2, static_cast<int>(inner / 3.6f));
    const float each = inner / floats;
    auto* settle = root->AddComponent<PontoneFixVelocity>();
    for (int i = 0; i < floats; ++i) {
      // Set a little high: gravity on the spring brings it down to the road's height.
      const float rest = kFloatMass * 9.81f / kSpring;
      const Vector3 at(pool.x0 + 0.4f + each * (i + 0.5f), pool.deck - kFloat * 0.5f + rest, 0.0f);
      GameObject* pontoon = level.Object(id + " float", at, t);
      pontoon->SetLayer(GameLayers::kTrack);
      auto* rb = pontoon->AddComponent<Rigidbody>();
      rb->SetMass(kFloatMass);
      rb->SetDrag(1.0f);
      rb->SetAngularDrag(3.0f);
      auto* box = pontoon->AddComponent<BoxCollider>();
      box->SetSize({each - 0.3f, kFloat, Track::kWidth - 0.4f});
      level.Draw(pontoon,
                 MeshBuilder::RoundedBox({each - 0.3f, kFloat, Track::kWidth - 0.4f}, 0.25f),
                 LevelMaterialOf(LevelMaterial::Pontoon), false);
      level.Draw(level.Object(id + " float deck", at + Vector3(0, kFloat * 0.5f + 0.01f, 0),
                              pontoon->transform()),
                 MeshBuilder::Box({each - 0.6f, 0.03f, Track::kWidth - 0.8f}, 0.5f),
                 LevelMaterialOf(LevelMaterial::Wood), false);
      auto* spring = pontoon->AddComponent<ConfigurableJoint>();
      spring->SetXMotion(ConfigurableJointMotion::Locked);
      spring->SetYMotion(ConfigurableJointMotion::Limited);
      spring->SetZMotion(ConfigurableJointMotion::Locked);
      spring->SetLinearLimit({0.6f});
      spring->SetYDrive({kSpring, 6000.0f});
      spring->SetAngularXMotion(ConfigurableJointMotion::Locked);
      spring->SetAngularYMotion(ConfigurableJointMotion::Locked);
      spring->SetAngularZMotion(ConfigurableJointMotion::Locked);
      settle->rb.push_back(rb);
    }
  }
};

}  // namespace

std::unique_ptr<Piece> MakeBridgePiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 4.0f, 80.0f);
  const float sag = params.Number("sag", 0.6f, 0.0f, 5.0f);
  return std::make_unique<BridgePiece>(length, sag);
}

std::unique_ptr<Piece> MakePontoonPiece(PieceParams& params) {
  const float length = params.Number("length", 24.0f, 6.0f, 200.0f);
  const PoolDepth d = ReadPoolDepth(params, 4.0f, 0.9f, "water");
  return std::make_unique<PontoonPiece>(length, d.depth, d.level);
}

}  // namespace fw::game
