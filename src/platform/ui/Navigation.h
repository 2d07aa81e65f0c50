#pragma once
// How the focus leaves a selectable element when the player pushes a direction: to the
// element that lies best in that direction (automatic), only along one axis, to elements named
// explicitly, or not at all.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace fw::ui {

class Selectable;

struct Navigation {
  enum class Mode : int { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  // Explicit targets.
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;

  static void Reflect(TypeBuilder<Navigation>& t);
};

/// The candidate that lies best from `from` (a screen rectangle) in direction `dir` (a unit
/// vector in screen pixels): the ray leaves from the edge of `from` in that direction; among
/// the candidates ahead of it the one that is both near and straight ahead wins (score: the
/// distance along the direction over the squared distance). -1 when none lies ahead.
int FindBestInDirection(const Rect& from, Vector2 dir, const std::vector<Rect>& candidates);

}  // namespace fw::ui
