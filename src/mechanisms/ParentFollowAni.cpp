/*
 * Each frame overwrites the local position and rotation, leaves the local scale alone and exposes
 * no fields.
 */
#include "mechanisms/ParentFollowAni.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw::game {

void ParentFollowAni::Update() {
  transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
}

void ParentFollowAni::Reflect(TypeBuilder<ParentFollowAni>&) {}

}  // namespace fw::game
