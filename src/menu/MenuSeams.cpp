/*
 * Asks the platform manager afresh on each call; a prompt under an inactive parent counts as not
 * shown.
 */
#include "menu/MenuSeams.h"

#include "bootstrap/PlatformManager.h"
#include "platform/core/GameObject.h"

namespace fw::game {

bool RatePromptShown() {
  PlatformManager* manager = PlatformManager::I.get();
  if (!manager || !manager->ratePrompt) return false;
  return manager->ratePrompt->gameObject()->activeInHierarchy();
}

}  // namespace fw::game
