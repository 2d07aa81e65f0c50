/*
 * Writes coinCounter into the bound text as a decimal number; without a text, a refresh does
 * nothing, and score is not shown.
 */
#include "level/CoinCanvasText.h"

#include <string>

#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace fw::game {

void CoinCanvasText::RefreshText() {
  if (text) text->SetText(std::to_string(coinCounter));
}

void CoinCanvasText::Reflect(TypeBuilder<CoinCanvasText>& t) {
  t.Field("score", &CoinCanvasText::score);
  t.Field("coinCounter", &CoinCanvasText::coinCounter);
  t.Field("text", &CoinCanvasText::text);
}

}  // namespace fw::game
