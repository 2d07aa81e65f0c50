/*
 * Sets one shown or hidden state on a whole list of objects through SetShown.
 */
#include "menu/DisableButton.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "world/Visibility.h"

namespace fw::game {

void DisableButton::DisableThisButton() {
  // Only listed objects change: the object that carries this component stays as it is unless it is
  // in the list too.
  for (const Ref<GameObject>& button : buttons)
    SetShown(button, false);
  Log::Info("Disabled");
}

void DisableButton::EnableButton() {
  for (const Ref<GameObject>& button : buttons)
    SetShown(button, true);
  Log::Info("Enabled");
}

void DisableButton::Reflect(TypeBuilder<DisableButton>& t) {
  t.Field("buttons", &DisableButton::buttons);
  t.Operation("DisableThisButton", &DisableButton::DisableThisButton);
  t.Operation("EnableButton", &DisableButton::EnableButton);
}

}  // namespace fw::game
