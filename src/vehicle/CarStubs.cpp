// Reflection of the car's published components whose behaviour is built up elsewhere.
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/FlipBonus.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"

namespace fw::game {

// The string is the key by which Tune looks a field up. A name it cannot find is skipped without a
// message, so renaming one here means renaming it in the car definitions as well.
void MaxVelocity::Reflect(TypeBuilder<MaxVelocity>& t) {
  t.Field("maxVelocity", &MaxVelocity::maxVelocity);
}

void GravityCustom::Reflect(TypeBuilder<GravityCustom>& t) {
  t.Field("gravity", &GravityCustom::gravity);
}

void FlipBonus::Reflect(TypeBuilder<FlipBonus>& t) { t.Field("parent", &FlipBonus::parent); }

void DriftSystem::Reflect(TypeBuilder<DriftSystem>& t) {
  t.Field("wallRunner", &DriftSystem::wallRunner);
  t.Field("angle", &DriftSystem::angle);
}

}  // namespace fw::game
