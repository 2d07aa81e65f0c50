#pragma once
// The properties an animator writes, found once per clip: each curve of a clip is tied to a
// slot (a field of a component, an object's active switch, a transform's Euler angles) and a
// part of it (x, y, z, w). Every frame the states that play add their weighted values, and
// each slot touched is written once with the blend, so two clips cross-fading move a property
// smoothly and a property keyed by neither keeps its value.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace fw {

class AnimationClip;

class AnimatedProperties {
 public:
  explicit AnimatedProperties(GameObject* root) : root_(root) {}

  /// Adds the clip's values at a time with a weight (0..1).
  void Accumulate(const AnimationClip& clip, float time, float weight);
  /// Writes every slot touched since the last Apply.
  void Apply();
  /// Forgets the bindings (after the hierarchy changed).
  void Clear();

 private:
  enum class SlotKind { Field, Active, EulerAngles };
  struct Slot {
    SlotKind kind = SlotKind::Field;
    Ref<GameObject> object;
    Ref<Component> component;
    const TypeInfo* type = nullptr;  ///< the type the field belongs to
    const FieldInfo* field = nullptr;
    std::unique_ptr<ValueBox> scratch;
    float sum[4] = {};
    float weight[4] = {};
    bool touched = false;
  };
  struct Use {
    int slot = -1;  ///< -1: the curve's target was not found
    int part = 0;
    bool stepped = false;
  };
  const std::vector<Use>& UsesOf(const AnimationClip& clip);
  Use Resolve(const std::string& path, const std::string& type, const std::string& property,
              const std::string& clipName);
  int SlotFor(SlotKind kind, GameObject* object, Component* component, const TypeInfo* type,
              const FieldInfo* field);
  void Write(Slot& slot);

  Ref<GameObject> root_;
  std::vector<Slot> slots_;
  std::unordered_map<const AnimationClip*, std::vector<Use>> uses_;
};

}  // namespace fw
