/*
 * Measures the Text on the same object and resizes their shared rectangle to it, each axis only
 * when its fit mode asks for that. Without a text or a rectangle it does nothing.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fw::ui {

void ContentSizeFitter::SetLayout() {
  const Text* text = GetComponent<Text>();
  RectTransform* rt = text ? text->rectTransform() : nullptr;
  if (!rt) return;
  // Width first: the height depends on where the lines wrap.
  if (horizontalFit == FitMode::PreferredSize) {
    const float w = text->preferredWidth();
    // Written only when the width differs, so a text that has settled does not have its rectangle
    // set again every frame.
    if (rt->rect().width != w) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
  }
  if (verticalFit == FitMode::PreferredSize) {
    const float h = text->preferredHeight();
    if (rt->rect().height != h) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
  }
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
  t.Field("verticalFit", &ContentSizeFitter::verticalFit);
  t.Operation("SetLayout", &ContentSizeFitter::SetLayout);
}

}  // namespace fw::ui
