/*
 * Runs the delayed return as a routine, so Reload does not hold up its caller while the wait
 * passes.
 */
#include "mechanisms/BarrelRestart.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void BarrelRestart::Reload() {
  StartRoutine(Restart());
}

Routine BarrelRestart::Restart() {
  co_await WaitForSeconds{kReloadTime};
  for (const Ref<GameObject>& barrel : barrels) {
    // Empty entries are skipped, so the remaining barrels still return.
    if (barrel) barrel->SetActive(true);
  }
}

void BarrelRestart::Reflect(TypeBuilder<BarrelRestart>& t) {
  t.Field("barrels", &BarrelRestart::barrels);
  t.Operation("Reload", &BarrelRestart::Reload);
}

}  // namespace fw::game
