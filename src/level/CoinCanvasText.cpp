/*
 * Moves the displayed gold towards score a little each frame. Coins raise score and set isActive
 * when they arrive; Update then steps the count until it catches up, shows the exact score, clears
 * isActive and plays the bounce.
 */
#include "level/CoinCanvasText.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace fw::game {

void CoinCanvasText::Update() {
  if (isActive) StartAddCoins();
}

void CoinCanvasText::StartAddCoins() {
  if (coinCounter < static_cast<float>(score)) {
    // Frames of 0.02 s add 2 each, so a count at 9 with score 10 steps to 11. The next frame finds
    // it no longer below score, and UpdateText shows 10.
    coinCounter += Time::deltaTime() * kCountRate;
    cointCounterInt = static_cast<int>(coinCounter);
    if (text) text->SetText(std::to_string(cointCounterInt));
    return;
  }
  UpdateText();
  isActive = false;
  if (textAnimatorCoin) {
    // Every arrival bounces the counter again, also one that comes while it still bounces.
    textAnimatorCoin->SetEnabled(false);
    textAnimatorCoin->SetEnabled(true);
    textAnimatorCoin->Play("Bounce");
  }
}

void CoinCanvasText::UpdateText() {
  cointCounterInt = score;
  if (text) text->SetText(std::to_string(score));
}

// Unlike UpdateText, this shows the running count and not score, so coinCounter must be set before
// the call.
void CoinCanvasText::RefreshText() {
  cointCounterInt = static_cast<int>(coinCounter);
  if (text) text->SetText(std::to_string(cointCounterInt));
}

void CoinCanvasText::Reflect(TypeBuilder<CoinCanvasText>& t) {
  t.Field("score", &CoinCanvasText::score);
  t.Field("coinCounter", &CoinCanvasText::coinCounter);
  t.Field("cointCounterInt", &CoinCanvasText::cointCounterInt);
  t.Field("isActive", &CoinCanvasText::isActive);
  t.Field("text", &CoinCanvasText::text);
  t.Field("textAnimatorCoin", &CoinCanvasText::textAnimatorCoin);
}

}  // namespace fw::game
