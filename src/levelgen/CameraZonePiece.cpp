// "camera": a camera zone, `length` long and `height` high; while the car drives through it
// the chase camera takes the zone's settings. Its other parameters are the zone component's
// own switches, numbers and vectors, by their names (newPos, offsetY, isFixedZ, fixedY,
// startHeightDamping, isSmoothEnter, isStartPosOnExit, cameraDirection, ...); each left out
// keeps the component's default, except newPos, which keeps the level's usual camera point.
#include <memory>
#include <vector>

#include "camera/CameraPoint.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

constexpr float kLargest = 1000.0f;

struct ZoneValue {
  const FieldInfo* field;
  std::shared_ptr<ValueBox> value;
};

class CameraZonePiece : public Piece {
 public:
  CameraZonePiece(float length, float height, std::vector<ZoneValue> values)
      : length_(length), height_(height), values_(std::move(values)) {}

  void Build(LevelBuild& level) const override {
    GameObject* object =
        level.Object(id, {start.x + length_ * 0.5f, start.y + height_ * 0.5f, 0.0f});
    level.Trigger(object, {length_, height_, Track::kWidth});
    CameraPoint* zone = object->AddComponent<CameraPoint>();
    void* instance = TypeRegistry::Of(*zone)->InstanceOf(zone);
    for (const ZoneValue& v : values_)
      v.field->Write(instance, v.value->get());
  }

 private:
  float length_, height_;
  std::vector<ZoneValue> values_;
};

}  // namespace

std::unique_ptr<Piece> MakeCameraZonePiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 1.0f, kLargest);
  const float height = params.Number("height", 12.0f, 1.0f, 100.0f);
  const TypeInfo* type = TypeRegistry::Find("CameraPoint");
  std::vector<ZoneValue> values;
  // The zone keeps pointers to these fields: they must be the registry's own, not a copy.
  static const std::vector<FieldInfo> kNone;
  const std::vector<FieldInfo>& fields = type ? type->fields() : kNone;
  for (const FieldInfo& field : fields) {
    if (!field.saved() || field.name == "enabled") continue;
    const FieldKind kind = field.type->kind;
    if (kind != FieldKind::Bool && kind != FieldKind::Float && kind != FieldKind::Vector3) continue;
    auto box = std::make_shared<ValueBox>(*field.type);
    field.Read(type->defaults(), box->get());
    if (kind == FieldKind::Bool) {
      auto* v = static_cast<bool*>(box->get());
      *v = params.Flag(field.name, *v);
    } else if (kind == FieldKind::Float) {
      auto* v = static_cast<float*>(box->get());
      *v = params.Number(field.name, *v, -kLargest, kLargest);
    } else {
      auto* v = static_cast<Vector3*>(box->get());
      const Vector3 usual = field.name == "newPos" ? LevelState::kCameraPoint : *v;
      *v = params.Vector(field.name, usual);
    }
    values.push_back({&field, std::move(box)});
  }
  return std::make_unique<CameraZonePiece>(length, height, std::move(values));
}

}  // namespace fw::game
