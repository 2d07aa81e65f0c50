/*
 * Keeps the list of enabled canvases, puts it in drawing order and fits screen-space canvases to
 * the screen. A canvas joins the list when enabled and leaves it when disabled. Two kinds of root
 * are kept apart: isRootCanvas decides what sorts on its own, topCanvas what covers the screen,
 * and a nested canvas with overrideSorting is only the first. World-space canvases are not laid
 * out here; the projector for them is only stored.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/StaticResets.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace fw::ui {
namespace {

// The pointers do not own their canvases: each must leave through OnDisable before it is
// destroyed, or SortedRoots would read a dead object.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

Canvas::WorldProjector& Projector() {
  static Canvas::WorldProjector projector;
  return projector;
}

// The projector a run installs; the enabled list empties itself as the canvases go.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Projector() = nullptr; });

}  // namespace

void Canvas::OnEnable() {
  Enabled().push_back(this);
  // Laid out at once, so the rectangle does not wait for the next UpdateAllScreenLayouts.
  UpdateScreenLayout();
}
void Canvas::OnDisable() {
  std::erase(Enabled(), this);
}

Canvas* Canvas::Of(const Transform* transform) {
  for (const Transform* t = transform; t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

// Null when the object has a plain Transform; UpdateScreenLayout then leaves the canvas alone.
RectTransform* Canvas::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

// Disabled canvases above are passed over, so switching an outer canvas off can make an inner one
// a root.
bool Canvas::isRootCanvas() const {
  if (overrideSorting) return true;
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return false;
    }
  }
  return true;
}

Canvas* Canvas::topCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    // The walk does not stop at the first match: each enabled canvas higher up replaces the last,
    // which leaves the outermost.
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) top = c;
  }
  return top;
}

void Canvas::UpdateScreenLayout() {
  // Only the top of a tree covers the screen: a nested canvas that sorts on its own keeps the
  // place its parent lays it out in.
  if (renderMode != RenderMode::ScreenSpaceOverlay || topCanvas() != this) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // The scaler must run before the size is worked out, because the size is divided by the factor
  // it sets.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    scaleFactor = scaler->ScaleFor(w, h, Screen::dpi());
  }
  // Keeps the divisions below from meeting zero or a negative factor; the scaleFactor field itself
  // is not changed.
  const float s = scaleFactor > 1e-4f ? scaleFactor : 1e-4f;
  // The root is driven: set only what differs, so an unchanged screen moves nothing.
  if (rt->parent()) rt->SetParent(nullptr, false);
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  // On a 2560 × 1440 screen with a scale of 4/3 the rectangle is 1920 × 1080 units. Scaled by 4/3
  // and centred on (1280, 720), it covers exactly the screen's pixels with its bottom-left corner
  // at the origin.
  if (rt->sizeDelta() != Vector2(w / s, h / s)) rt->SetSizeDelta({w / s, h / s});
  const Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
  if (rt->localPosition() != position) rt->SetLocalPosition(position);
  if (rt->localScale() != Vector3(s, s, 1.0f)) rt->SetLocalScale({s, s, 1.0f});
  if (!(rt->localRotation() == Quaternion::identity()))
    rt->SetLocalRotation(Quaternion::identity());
}

std::vector<Canvas*> Canvas::SortedRoots() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Enabled()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->serial() < b->serial();
  });
  return roots;
}

// The sorted list also holds world-space canvases and nested ones that override the sorting;
// UpdateScreenLayout returns early for those.
void Canvas::UpdateAllScreenLayouts() {
  for (Canvas* c : SortedRoots())
    c->UpdateScreenLayout();
}

void Canvas::SetWorldProjector(WorldProjector projector) {
  Projector() = std::move(projector);
}
const Canvas::WorldProjector& Canvas::worldProjector() {
  return Projector();
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("overrideSorting", &Canvas::overrideSorting);
  t.Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace fw::ui
