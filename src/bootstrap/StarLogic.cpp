/*
 * Hides its own object at start unless the profile holds a nonzero star value for its level.
 */
#include "bootstrap/StarLogic.h"

#include "bootstrap/ProfileKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"

namespace fw::game {

void StarLogic::OnStart() {
  if (id < 0 && levelID && levelIdOf) id = levelIdOf(*levelID);
  // Star keys count from 1, so index 0 reads "stars1". An id that is still negative hides the icon
  // without a lookup.
  if (id < 0 || Prefs::GetInt(KeyName(ProfileKeys::kStars, id + 1)) == 0) {
    gameObject()->SetActive(false);
  }
}

void StarLogic::Reflect(TypeBuilder<StarLogic>& t) {
  t.Field("levelID", &StarLogic::levelID);
  t.Field("id", &StarLogic::id);
}

}  // namespace fw::game
