#pragma once
// The suspension struts' looks: each strut stands at its wheel and is turned and stretched
// every frame to reach its anchor on the body, so it follows the spring as the wheel moves.
// The strut mesh is a thin rod along its own +z (cargen's CarLooks): scaled by 20 across and
// by 46 × the distance along, it is as long as the gap. Nothing moves while time stands still.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarSuppressionFix : public Behaviour {
 public:
  static constexpr float kThicken = 20.0f;
  static constexpr float kStretch = 46.0f;

  /// The anchors on the body.
  Ref<Transform> anhorFL, anhorFR, anhorRL, anhorRR;
  /// The strut meshes, one at each wheel.
  Ref<Transform> suspensionFL, suspensionFR, suspensionRL, suspensionRR;
  /// The last strut's length.
  float distance = 0.0f;

  void LateUpdate() override;

  static void Reflect(TypeBuilder<CarSuppressionFix>& t);

 private:
  void Stretch(const Ref<Transform>& anchor, const Ref<Transform>& strut);
};

}  // namespace fw::game
