/*
 * Switches ad_buttons off on every enable, so a panel that is shown again hides them again.
 */
#include "level/SkipLevelButtons.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "world/Visibility.h"

namespace fw::game {

void SkipLevelButtons::OnEnable() {
  SetShown(ad_buttons, false);
}

void SkipLevelButtons::Reflect(TypeBuilder<SkipLevelButtons>& t) {
  t.Field("ad_buttons", &SkipLevelButtons::ad_buttons);
}

}  // namespace fw::game
