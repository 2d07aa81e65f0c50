/*
 * Hands the body, collider and joint component types to RegisterType one by one, each named
 * explicitly. A new physics component needs its own include and its own call here to be registered
 * with them.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace fw {

void RegisterPhysicsTypes() {
  RegisterType<Rigidbody>();
  RegisterType<BoxCollider>();
  RegisterType<SphereCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<MeshCollider>();
  RegisterType<ConfigurableJoint>();
  RegisterType<HingeJoint>();
}

}  // namespace fw
