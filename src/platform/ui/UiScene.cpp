/*
 * Rebuilds the list of active graphics from nothing on each call. Canvas layouts are updated
 * first, because the walk reads the rectangles they set. Each sorted root is then walked parent
 * before child, so the order of the list is the drawing order. Group and mask rules travel down in
 * a WalkState; a canvas that sorts on its own is left out of its parent's walk and starts from the
 * state of its ancestors.
 */
#include "platform/ui/UiScene.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace fw::ui {
namespace {

// Passed by value, so what one object changes reaches its own subtree but not its siblings.
struct WalkState {
  Canvas* canvas = nullptr;
  float alpha = 1.0f;
  bool blocks = true;
  int clip = -1;
};

void Walk(const Transform* t, WalkState state, bool isRoot, UiScene& out) {
  GameObject* object = t->gameObject();
  if (!object->activeInHierarchy()) return;
  for (Component* c : object->components()) {
    // The root is exempt: it may itself be a canvas with overrideSorting, and the walk would end
    // before it began.
    if (!isRoot) {
      // A canvas below that sorts on its own is drawn as a root of its own.
      if (auto* nested = dynamic_cast<Canvas*>(c);
          nested && nested->isActiveAndEnabled() && nested->overrideSorting) {
        return;
      }
    }
    // Groups are settled before any graphic is added, so a group also covers graphics on its own
    // object, whatever the component order. Nested alphas of 0.5 and 0.5 give 0.25; with
    // ignoreParentGroups on the inner one the result is 0.5.
    if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->isActiveAndEnabled()) {
      if (group->ignoreParentGroups) {
        state.alpha = group->alpha;
        state.blocks = group->blocksRaycasts;
      } else {
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
      }
    }
  }
  for (Component* c : object->components()) {
    auto* graphic = dynamic_cast<Graphic*>(c);
    if (graphic && graphic->isActiveAndEnabled() && graphic->rectTransform()) {
      out.elements.push_back({graphic, state.canvas, state.alpha, state.blocks, state.clip});
    }
  }
  // A mask clips what lies below it, not itself.
  for (Component* c : object->components()) {
    auto* mask = dynamic_cast<RectMask*>(c);
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    if (!mask || !mask->isActiveAndEnabled() || !rt) continue;
    Vector2 corners[4];
    Rect box;
    if (ScreenCorners(*rt, *state.canvas, corners)) box = BoundsOf(corners);
    // Intersecting with the inherited clip lets one index stand for the whole chain of masks.
    if (state.clip >= 0) box = Intersect(box, out.clips[state.clip]);
    out.clips.push_back(box);
    state.clip = static_cast<int>(out.clips.size()) - 1;
  }
  for (const Transform* child : t->children()) Walk(child, state, false, out);
}

// A nested canvas that sorts on its own draws apart from its parent canvas but is still part
// of its tree: the groups and masks above it reach it as they reach its siblings.
WalkState InheritedState(Canvas* canvas, UiScene& out) {
  WalkState state;
  state.canvas = canvas;
  bool groupsEnd = false;
  bool masked = false;
  Rect clip;
  for (const Transform* t = canvas->transform()->parent(); t; t = t->parent()) {
    for (Component* c : t->gameObject()->components()) {
      if (auto* group = dynamic_cast<CanvasGroup*>(c);
          group && group->isActiveAndEnabled() && !groupsEnd) {
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
        // Set after this group has been applied: it still counts, and only those farther up are
        // ignored. Masks above it go on being gathered.
        groupsEnd = group->ignoreParentGroups;
      }
      auto* mask = dynamic_cast<RectMask*>(c);
      auto* rt = dynamic_cast<const RectTransform*>(t);
      if (mask && mask->isActiveAndEnabled() && rt) {
        Vector2 corners[4];
        const Rect box = ScreenCorners(*rt, *canvas, corners) ? BoundsOf(corners) : Rect{};
        clip = masked ? Intersect(clip, box) : box;
        masked = true;
      }
    }
  }
  if (masked) {
    out.clips.push_back(clip);
    state.clip = static_cast<int>(out.clips.size()) - 1;
  }
  return state;
}

}  // namespace

void CollectUiScene(UiScene& out) {
  out.elements.clear();
  out.clips.clear();
  Canvas::UpdateAllScreenLayouts();
  for (Canvas* canvas : Canvas::SortedRoots()) {
    WalkState state;
    state.canvas = canvas;
    // A root with no canvas above it has nothing to inherit and keeps the defaults.
    if (canvas->topCanvas() != canvas) state = InheritedState(canvas, out);
    Walk(canvas->transform(), state, true, out);
  }
}

}  // namespace fw::ui
