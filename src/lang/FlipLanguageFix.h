#pragma once
// The flip caption's box: the Italian captions ("SALTO ALL'INDIETRO") run longer than the
// others, so the box is widened for Italian before the caption first shows.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FlipLanguageFix : public Behaviour {
 public:
  static constexpr float kItalianWidth = 1000.0f;
  static constexpr float kWidth = 652.5f;
  static constexpr float kHeight = 115.04f;

  void OnStart() override;

  static void Reflect(TypeBuilder<FlipLanguageFix>& t);
};

}  // namespace fw::game
