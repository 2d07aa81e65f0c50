#pragma once
// The level's gold counter in the corner of the driving overlay. `score` is the gold of this
// attempt, the amount the reward panels pay and a checkpoint banks; the figure on screen
// counts up to it at 100 gold a second of scaled time, and the counter's little bounce plays
// when it gets there.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class CoinCanvasText : public Behaviour {
 public:
  /// Gold counted up per second of scaled time.
  static constexpr float kCountRate = 100.0f;

  int score = 0;             ///< the gold of this attempt
  float coinCounter = 0.0f;  ///< the value being shown
  int cointCounterInt = 0;   ///< coinCounter as shown
  bool isActive = false;     ///< counting up towards score
  Ref<ui::Text> text;
  /// Switched on when the count reaches score (the counter's bounce).
  Ref<Animator> textAnimatorCoin;

  void Update() override;

  /// One counting step of the frame.
  void StartAddCoins();
  /// Shows score at once.
  void UpdateText();
  /// Shows coinCounter at once (the counter set from a checkpoint's bank).
  void RefreshText();

  static void Reflect(TypeBuilder<CoinCanvasText>& t);
};

}  // namespace fw::game
