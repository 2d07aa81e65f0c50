// "checkpoint": a numbered checkpoint by the road. A flag on a mast stands on the far side of
// the track (the camera looks from the near side, so it never hides the car), red with the
// checkpoint's number in white until the car's body drives through the gate at its foot; then
// it turns green and gives a wave. The gate banks the gold and the star (CheckPointTrigger),
// and a restart from here spawns the car on the road at the flag (a spawn pose of its own,
// ObjectsManager.checkpoints[number]), shows the flag green and replays the level's event
// triggers that stand before it, nearest first, so the props the car had let go lie let go
// again; with `replay` off it replays none. A camera zone the flag stands in is applied too.
#include <algorithm>

#include "camera/CameraPoint.h"
#include "level/CheckPointTrigger.h"
#include "level/CheckpointActivator.h"
#include "levelgen/CheckpointPiece.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/EnableDisable.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {
namespace {

constexpr float kMastZ = Track::kWidth * 0.5f + 0.8f;  // beyond the far kerb
constexpr float kMastHeight = 8.5f;
constexpr float kFlagLength = 4.2f;
constexpr float kFlagHeight = 2.8f;
constexpr float kGateHeight = 6.0f;

// The flag's wave when the checkpoint is taken: the red cloth gives way to the green one,
// which swells out and settles.
std::shared_ptr<const AnimatorController> FlagController() {
  static std::shared_ptr<const AnimatorController> made = [] {
    auto clip = std::make_shared<AnimationClip>("Taken");
    clip->AddCurve("Red", "GameObject", "active", Curve({{0.0f, 0.0f}}));
    clip->AddCurve("Green", "GameObject", "active", Curve({{0.0f, 1.0f}}));
    const Curve swell({{0.0f, 0.2f}, {0.18f, 1.25f}, {0.4f, 0.92f}, {0.6f, 1.0f}});
    clip->AddCurve("Green", "Transform", "localScale.x", swell);
    clip->AddCurve("Green", "Transform", "localScale.y", swell);
    clip->SetLength(0.6f);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "CheckpointFlag";
    AnimatorState taken;
    taken.name = "Taken";
    taken.clip = clip;
    controller->states = {taken};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

// The segments of a seven-segment digit (a top, b top right, c bottom right, d bottom,
// e bottom left, f top left, g middle), as bits.
constexpr unsigned char kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Draws `number` in white segments on the cloth's face (toward the camera, -z), centred.
void DrawNumber(LevelBuild& level, GameObject* cloth, int number) {
  const std::string text = std::to_string(number);
  const float h = kFlagHeight * 0.62f;  // digit height
  const float w = h * 0.55f;            // digit width
  const float t = h * 0.13f;            // stroke
  const float gap = w * 0.45f;
  const float total =
      static_cast<float>(text.size()) * w + static_cast<float>(text.size() - 1) * gap;
  const Vector3 face = cloth->transform()->position() + Vector3(0.0f, 0.0f, -0.07f);
  auto white = LevelMaterialOf(LevelMaterial::StartLine);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned bits = kDigitSegments[text[i] - '0'];
    const float cx = face.x - total * 0.5f + w * 0.5f + static_cast<float>(i) * (w + gap);
    struct Segment {
      float x, y;
      bool across;
    };
    const Segment segments[7] = {
        {0, h * 0.5f, true},  {w * 0.5f, h * 0.25f, false},   {w * 0.5f, -h * 0.25f, false},
        {0, -h * 0.5f, true}, {-w * 0.5f, -h * 0.25f, false}, {-w * 0.5f, h * 0.25f, false},
        {0, 0, true}};
    for (int s = 0; s < 7; ++s) {
      if (!(bits & (1u << s))) continue;
      const Segment& g = segments[s];
      const Vector3 size = g.across ? Vector3(w, t, 0.04f) : Vector3(t, h * 0.5f, 0.04f);
      level.Draw(level.Object("Digit", {cx + g.x, face.y + g.y, face.z}, cloth->transform()),
                 MeshBuilder::Box(size), white, false);
    }
  }
}

class CheckpointPieceImpl : public CheckpointPiece {
 public:
  explicit CheckpointPieceImpl(bool replay) : replay_(replay) {}

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x, start.y, 0.0f});
    Transform* t = root->transform();
    // A dashed white line across the road.
    for (int i = 0; i < 5; ++i) {
      const float z = -Track::kWidth * 0.5f + 1.0f + static_cast<float>(i) * 1.5f;
      level.Draw(level.Object(id + " line", {start.x, start.y + 0.012f, z}, t),
                 MeshBuilder::Box({0.45f, 0.02f, 0.9f}), LevelMaterialOf(LevelMaterial::StartLine));
    }
    level.Draw(level.Object(id + " mast", {start.x, start.y + kMastHeight * 0.5f, kMastZ}, t),
               MeshBuilder::Cylinder(0.12f, kMastHeight, 12, 0.5f),
               LevelMaterialOf(LevelMaterial::FinishPost));
    level.Draw(level.Object(id + " foot", {start.x, start.y + 0.15f, kMastZ}, t),
               MeshBuilder::Cylinder(0.45f, 0.3f, 16), LevelMaterialOf(LevelMaterial::DarkSteel));

    // The flag flies toward the level's end from the mast's top; the animator's clip names
    // its cloths by their paths under it.
    GameObject* flag = level.Object(
        "Flag",
        {start.x + kFlagLength * 0.5f + 0.1f, start.y + kMastHeight - kFlagHeight * 0.5f, kMastZ},
        t);
    auto* animator = flag->AddComponent<Animator>();
    animator->SetController(FlagController());
    animator->SetEnabled(false);
    GameObject* red = Cloth(level, flag, "Red", LevelMaterial::LampRed);
    GameObject* green = Cloth(level, flag, "Green", LevelMaterial::LampGreen);
    green->SetActive(false);

    GameObject* gate = level.Object(id + " gate", {start.x, start.y + kGateHeight * 0.5f, 0.0f}, t);
    level.Trigger(gate, {1.0f, kGateHeight, Track::kWidth});
    auto* trigger = gate->AddComponent<CheckPointTrigger>();
    trigger->number = number;
    trigger->ani = animator;

    auto* activator = root->AddComponent<CheckpointActivator>();
    activator->checkPointNumber = number;
    activator->activated = green;
    activator->disactivated = red;
    level.checkpointPoses[number] = Vector3(start.x, start.y, 0.0f);

    // The events and the camera zone come from the whole level, so they are looked up once
    // every piece is built, whatever its place in the file.
    const float x = start.x;
    const bool replay = replay_;
    Transform* track = level.root();
    level.afterPieces.push_back([activator, track, x, replay] {
      GameObject* all = track->gameObject();
      if (replay) {
        std::vector<EnableDisable*> before;
        for (EnableDisable* event : all->GetComponentsInChildren<EnableDisable>(true)) {
          if (event->transform()->position().x < x) before.push_back(event);
        }
        // In the order the car meets them.
        std::stable_sort(before.begin(), before.end(), [](EnableDisable* a, EnableDisable* b) {
          return a->transform()->position().x < b->transform()->position().x;
        });
        for (EnableDisable* event : before)
          activator->_enableDisable.emplace_back(event);
      }
      for (CameraPoint* zone : all->GetComponentsInChildren<CameraPoint>(true)) {
        const auto* box = zone->gameObject()->GetComponent<BoxCollider>();
        if (!box) continue;
        const float centre = zone->transform()->position().x + box->center().x;
        if (std::abs(centre - x) <= box->size().x * 0.5f) activator->camPoint = zone;
      }
    });
  }

 private:
  GameObject* Cloth(LevelBuild& level, GameObject* flag, const char* name,
                    LevelMaterial colour) const {
    GameObject* cloth = level.Object(name, flag->transform()->position(), flag->transform());
    level.Draw(cloth, MeshBuilder::Box({kFlagLength, kFlagHeight, 0.08f}), LevelMaterialOf(colour),
               false);
    DrawNumber(level, cloth, number);
    return cloth;
  }

  bool replay_;
};

}  // namespace

std::unique_ptr<Piece> MakeCheckpointPiece(PieceParams& params) {
  auto piece = std::make_unique<CheckpointPieceImpl>(params.Flag("replay", true));
  piece->number = params.Integer("number", 0, 1, 99);
  return piece;
}

}  // namespace fw::game
