#include "vehicle/NitroFire.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "vehicle/Nitro.h"

namespace fw::game {

void NitroFire::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player") || !nitro) return;
  // A pickup already burning is not taken twice.
  if (!nitro->enabled()) nitro->SetEnabled(true);
}

void NitroFire::Reflect(TypeBuilder<NitroFire>& t) {
  t.Field("nitro", &NitroFire::nitro);
}

}  // namespace fw::game
