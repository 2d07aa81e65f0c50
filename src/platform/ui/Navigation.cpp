/*
 * Registers the navigation settings and picks the best rectangle in a direction by comparing
 * centres with a point on the starting rectangle's edge.
 */
#include "platform/ui/Navigation.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace fw::ui {

void Navigation::Reflect(TypeBuilder<Navigation>& t) {
  t.Field("mode", &Navigation::mode);
  t.Field("selectOnUp", &Navigation::selectOnUp);
  t.Field("selectOnDown", &Navigation::selectOnDown);
  t.Field("selectOnLeft", &Navigation::selectOnLeft);
  t.Field("selectOnRight", &Navigation::selectOnRight);
}

int FindBestInDirection(const Rect& from, Vector2 dir, const std::vector<Rect>& candidates) {
  // The point on the edge of `from` that the direction leaves through.
  const float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
  if (m <= 0.0f) return -1;
  // Dividing by the larger component reaches the edge: size 100 × 40 and direction (1, 0) give the
  // centre plus (50, 0).
  const Vector2 edge = from.center() + Vector2::Scale(from.size(), dir / m * 0.5f);
  int best = -1;
  float bestScore = 0.0f;
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const Vector2 to = candidates[i].center() - edge;
    const float along = Vector2::Dot(dir, to);
    if (along <= 0.0f) continue;
    // A centre 100 straight ahead scores 0.01; one 50 ahead and 100 aside scores 0.004. On a tie
    // the earlier candidate stays.
    const float score = along / std::max(to.sqrMagnitude(), 1e-6f);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace fw::ui
