/*
 * Blends the values of playing clips and writes the result to components. Accumulate resolves a
 * clip's curves on first use, through UsesOf and Resolve, and adds weighted values into slots;
 * Apply then writes each touched slot once and empties it. Curves that aim at the same target
 * share a slot, and that sharing is what makes clips blend. Bindings stay cached until Clear, so
 * Clear must follow a change to the hierarchy, and calling it between Accumulate and Apply drops
 * the values gathered so far.
 */
#include "platform/anim/AnimatedProperties.h"

#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

int PartIndex(std::string_view suffix) {
  if (suffix == "x" || suffix == "r") return 0;
  if (suffix == "y" || suffix == "g") return 1;
  if (suffix == "z" || suffix == "b") return 2;
  if (suffix == "w" || suffix == "a") return 3;
  return -1;
}

// Zero marks a kind that cannot be animated; Resolve refuses such fields. The counts must stay
// within the four entries of a slot's sum and weight.
int PartsOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Float:
    case FieldKind::Double:
    case FieldKind::Int:
    case FieldKind::Bool:
      return 1;
    case FieldKind::Vector2:
      return 2;
    case FieldKind::Vector3:
      return 3;
    case FieldKind::Vector4:
    case FieldKind::Color:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void AnimatedProperties::Clear() {
  slots_.clear();
  uses_.clear();
}

// Finds the slot for a target or appends one. It returns an index rather than a pointer because
// slots_ may reallocate as it grows, while cached uses live on.
int AnimatedProperties::SlotFor(SlotKind kind, GameObject* object, Component* component,
                                const TypeInfo* type, const FieldInfo* field) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (s.kind == kind && s.object.get() == object && s.component.get() == component &&
        s.field == field) {
      return static_cast<int>(i);
    }
  }
  Slot slot;
  slot.kind = kind;
  slot.object = object;
  slot.component = component;
  slot.type = type;
  slot.field = field;
  // One buffer per slot, made once here, so Write needs no allocation for each frame.
  if (field) slot.scratch = std::make_unique<ValueBox>(*field->type);
  slots_.push_back(std::move(slot));
  return static_cast<int>(slots_.size()) - 1;
}

AnimatedProperties::Use AnimatedProperties::Resolve(const std::string& path, const std::string& type,
                                                    const std::string& property,
                                                    const std::string& clipName) {
  Use use;
  GameObject* root = root_.get();
  if (!root) return use;
  // Returns the use with slot still -1, which Accumulate skips. As UsesOf caches the result, a bad
  // curve is logged once per clip rather than every frame.
  const auto missing = [&](const std::string& why) {
    Log::Warning("animation \"{}\" on \"{}\": {} (curve {}:{}:{})", clipName, root->name(), why,
                 path.empty() ? "." : path, type, property);
    return use;
  };
  Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
  if (!t) return missing("no object at that path");
  GameObject* object = t->gameObject();
  const size_t dot = property.rfind('.');
  const std::string base = dot == std::string::npos ? property : property.substr(0, dot);
  // "color.a" splits into base "color" and part 3; a name without a dot, such as "alpha", is part
  // 0.
  const int part = dot == std::string::npos ? 0 : PartIndex(std::string_view(property).substr(dot + 1));
  if (part < 0) return missing("unknown part of the property");
  if (type == "GameObject") {
    if (property != "active" && property != "m_IsActive") return missing("objects only animate \"active\"");
    use.slot = SlotFor(SlotKind::Active, object, nullptr, nullptr, nullptr);
    use.stepped = true;
    return use;
  }
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info || !info->isComponent()) return missing("no such component type");
  Component* component = nullptr;
  // The first component that is an instance of the type wins, so an object with two of them has
  // only the first animated.
  for (Component* c : object->components()) {
    if (info->InstanceOf(c)) {
      component = c;
      break;
    }
  }
  if (!component) return missing("the object has no such component");
  // Checked before the field lookup because Euler angles are written through the Transform's own
  // setter, not through a reflected field.
  if (base == "localEulerAngles" && dynamic_cast<Transform*>(component)) {
    use.slot = SlotFor(SlotKind::EulerAngles, object, component, nullptr, nullptr);
    use.part = part;
    return use;
  }
  const FieldInfo* field = info->FindField(base);
  if (!field) return missing("no such field");
  const int parts = PartsOf(field->type->kind);
  if (parts == 0) return missing("the field is not a number, switch, vector or colour");
  if (part >= parts) return missing("the field has no such part");
  use.slot = SlotFor(SlotKind::Field, object, component, info, field);
  use.part = part;
  use.stepped = field->type->kind == FieldKind::Bool;
  return use;
}

const std::vector<AnimatedProperties::Use>& AnimatedProperties::UsesOf(const AnimationClip& clip) {
  auto it = uses_.find(&clip);
  if (it != uses_.end()) return it->second;
  std::vector<Use> uses;
  uses.reserve(clip.curves().size());
  // Failed curves are kept too: Accumulate pairs uses[i] with curves[i], so both lists need the
  // same length and order. The clip's address is the cache key, so curves added after the first
  // use would not be picked up without Clear.
  for (const CurveBinding& b : clip.curves()) {
    uses.push_back(Resolve(b.path, b.type, b.property, clip.name()));
  }
  return uses_.emplace(&clip, std::move(uses)).first->second;
}

void AnimatedProperties::Accumulate(const AnimationClip& clip, float time, float weight) {
  const std::vector<Use>& uses = UsesOf(clip);
  const auto& curves = clip.curves();
  for (size_t i = 0; i < uses.size(); ++i) {
    const Use& use = uses[i];
    if (use.slot < 0) continue;
    Slot& slot = slots_[use.slot];
    const float value =
        use.stepped ? EvaluateStepped(curves[i].curve, time) : curves[i].curve.Evaluate(time);
    // Weights are summed per part because clips may key different parts of one vector. Value 2 at
    // weight 0.75 and value 6 at 0.25 give sum 3 and weight 1, so 3 is written.
    slot.sum[use.part] += value * weight;
    slot.weight[use.part] += weight;
    slot.touched = true;
  }
}

void AnimatedProperties::Apply() {
  for (Slot& slot : slots_) {
    if (!slot.touched) continue;
    Write(slot);
    slot.touched = false;
    // Without this reset the next frame would average in this frame's values.
    for (int p = 0; p < 4; ++p) slot.sum[p] = slot.weight[p] = 0.0f;
  }
}

void AnimatedProperties::Write(Slot& slot) {
  // Dividing by the total weight means weights need not add up to 1: a lone clip with value 10 at
  // weight 0.5 gives 5 / 0.5 = 10, not 5. A part without weight keeps its current value.
  const auto value = [&slot](int p, float current) {
    return slot.weight[p] > 0.0f ? slot.sum[p] / slot.weight[p] : current;
  };
  switch (slot.kind) {
    case SlotKind::Active: {
      GameObject* object = slot.object.get();
      // Switches blend as 0 and 1 and are cut at one half: on at weight 0.7 against off at 0.3
      // gives 0.7, so the object is active.
      if (object) object->SetActive(value(0, object->activeSelf() ? 1.0f : 0.0f) >= 0.5f);
      return;
    }
    case SlotKind::EulerAngles: {
      auto* t = dynamic_cast<Transform*>(slot.component.get());
      if (!t) return;
      Vector3 e = t->localEulerAngles();
      e = {value(0, e.x), value(1, e.y), value(2, e.z)};
      t->SetLocalEulerAngles(e);
      return;
    }
    case SlotKind::Field:
      break;
  }
  Component* component = slot.component.get();
  if (!component) return;
  void* instance = slot.type->InstanceOf(component);
  if (!instance) return;
  void* data = slot.scratch->get();
  // The whole field is read first so that parts no clip keys survive the write back: animating
  // only "color.a" must leave r, g and b as they are.
  slot.field->Read(instance, data);
  switch (slot.field->type->kind) {
    case FieldKind::Float:
      *static_cast<float*>(data) = value(0, *static_cast<float*>(data));
      break;
    case FieldKind::Double:
      *static_cast<double*>(data) = value(0, static_cast<float>(*static_cast<double*>(data)));
      break;
    case FieldKind::Int:
      // Rounds to the nearest whole number, so a blend of 2.6 becomes 3 instead of being cut to 2.
      slot.field->type->setInt(data, static_cast<int64_t>(std::lround(
                                         value(0, static_cast<float>(slot.field->type->getInt(data))))));
      break;
    case FieldKind::Bool:
      *static_cast<bool*>(data) = value(0, *static_cast<bool*>(data) ? 1.0f : 0.0f) >= 0.5f;
      break;
    default: {
      // Vectors and colours are plain runs of floats.
      float* parts = static_cast<float*>(data);
      for (int p = 0; p < PartsOf(slot.field->type->kind); ++p) parts[p] = value(p, parts[p]);
      break;
    }
  }
  slot.field->Write(instance, data);
}

}  // namespace fw
