#pragma once
// Keeps the depth of field focused on the player's car: every frame the focus distance is the
// distance from the car to the object the camera follows, and the focal length four times it,
// so the car stays sharp and the far scenery softens.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Volume;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class PostProcessingControl : public Behaviour {
 public:
  /// The volume on the same object.
  Ref<Volume> volume;
  float distance = 0.0f;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<PostProcessingControl>& t);
};

}  // namespace fw::game
