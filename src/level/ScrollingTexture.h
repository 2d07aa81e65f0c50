#pragma once
// Slides the texture of a renderer's material along, for surfaces that flow (water, lava).
// The material is shared, so every surface of that look flows together.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace fw {
class MeshRenderer;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ScrollingTexture : public Behaviour {
 public:
  Ref<MeshRenderer> target;
  /// Texture units per second of game time.
  Vector2 speed;

  void Update() override;

  static void Reflect(TypeBuilder<ScrollingTexture>& t);
};

}  // namespace fw::game
