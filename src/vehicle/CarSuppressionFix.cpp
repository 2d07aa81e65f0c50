#include "vehicle/CarSuppressionFix.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fw::game {

void CarSuppressionFix::Stretch(const Ref<Transform>& anchor, const Ref<Transform>& strut) {
  if (!anchor || !strut) return;
  distance = (anchor->position() - strut->position()).magnitude();
  // Turned about the car's up, so the rod does not twist with the wheel it stands on.
  strut->LookAt(*anchor, transform()->forward());
  strut->SetLocalScale({kThicken, kThicken, distance * kStretch});
}

void CarSuppressionFix::LateUpdate() {
  // After the frame's moves (the wheels' interpolated poses), so the rods meet their anchors
  // in the picture that is drawn.
  if (Time::timeScale() == 0.0f) return;
  Stretch(anhorFL, suspensionFL);
  Stretch(anhorRL, suspensionRL);
  Stretch(anhorFR, suspensionFR);
  Stretch(anhorRR, suspensionRR);
}

void CarSuppressionFix::Reflect(TypeBuilder<CarSuppressionFix>& t) {
  t.Field("anhorFL", &CarSuppressionFix::anhorFL);
  t.Field("anhorFR", &CarSuppressionFix::anhorFR);
  t.Field("anhorRL", &CarSuppressionFix::anhorRL);
  t.Field("anhorRR", &CarSuppressionFix::anhorRR);
  t.Field("suspensionFL", &CarSuppressionFix::suspensionFL);
  t.Field("suspensionFR", &CarSuppressionFix::suspensionFR);
  t.Field("suspensionRL", &CarSuppressionFix::suspensionRL);
  t.Field("suspensionRR", &CarSuppressionFix::suspensionRR);
}

}  // namespace fw::game
