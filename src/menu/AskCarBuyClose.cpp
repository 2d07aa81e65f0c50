/*
 * Hides the askCarBuy object through SetShown each time the component is enabled.
 */
#include "menu/AskCarBuyClose.h"

#include "platform/core/Reflection.h"
#include "world/Visibility.h"

namespace fw::game {

void AskCarBuyClose::OnEnable() {
  SetShown(askCarBuy, false);
}

void AskCarBuyClose::Reflect(TypeBuilder<AskCarBuyClose>& t) {
  t.Field("askCarBuy", &AskCarBuyClose::askCarBuy);
}

}  // namespace fw::game
