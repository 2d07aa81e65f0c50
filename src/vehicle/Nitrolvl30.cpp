/*
 * Remembers where nitroCube stands at the start, in startPos, and puts it back there on each
 * trigger entry, whatever entered; with no nitroCube set, neither step does anything.
 */
#include "vehicle/Nitrolvl30.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw::game {

void Nitrolvl30::OnStart() {
  if (nitroCube) startPos = nitroCube->transform()->position();
}

void Nitrolvl30::OnTriggerEnter(Collider& /*other*/) {
  if (nitroCube) nitroCube->transform()->SetPosition(startPos);
}

void Nitrolvl30::Reflect(TypeBuilder<Nitrolvl30>& t) {
  t.Field("nitroCube", &Nitrolvl30::nitroCube);
  t.Field("startPos", &Nitrolvl30::startPos);
}

}  // namespace fw::game
