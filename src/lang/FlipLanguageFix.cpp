/*
 * Sizes the caption's box once, on start, from the saved language: 1000 wide for Italian, 652.5
 * otherwise.
 */
#include "lang/FlipLanguageFix.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"

namespace fw::game {

namespace {
// Matches the place of it_size in Language::BuildSizes, counting from zero.
constexpr int kItalian = 4;
}  // namespace

void FlipLanguageFix::OnStart() {
  auto* rect = GetComponent<ui::RectTransform>();
  if (!rect) return;
  const bool italian = Prefs::GetInt("lan", 0) == kItalian;
  rect->SetSizeDelta({italian ? kItalianWidth : kWidth, kHeight});
}

void FlipLanguageFix::Reflect(TypeBuilder<FlipLanguageFix>&) {}

}  // namespace fw::game
