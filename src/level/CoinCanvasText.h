#pragma once
// The level's gold counter.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class CoinCanvasText : public Behaviour {
 public:
  int score = 0;        ///< the gold of this attempt
  int coinCounter = 0;  ///< the value shown
  Ref<ui::Text> text;

  /// Shows coinCounter at once.
  void RefreshText();

  static void Reflect(TypeBuilder<CoinCanvasText>& t);
};

}  // namespace fw::game
