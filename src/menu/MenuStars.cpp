/*
 * Looks the star up in the profile store; any nonzero value counts as earned.
 */
#include "menu/MenuStars.h"

#include "bootstrap/ProfileKeys.h"
#include "platform/prefs/Prefs.h"

namespace fw::game {

bool LevelStarEarned(int levelNumber) {
  return ReadKey(Prefs::Store(), ProfileKeys::kStars, levelNumber) != 0;
}

}  // namespace fw::game
