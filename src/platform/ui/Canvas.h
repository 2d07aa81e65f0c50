#pragma once
// Canvas: the root of a tree of interface elements. A screen-space canvas covers the screen:
// its rectangle is the screen divided by its scale factor (set by a CanvasScaler from a
// reference resolution), so layouts written for 1920 × 1080 fit any window. A world-space
// canvas is an ordinary object in the scene whose rectangle is shown through the camera.
//
// Canvases draw in order of sortingOrder (then creation order), elements within one canvas in
// hierarchy order: later siblings over earlier ones, children over parents. A canvas inside
// another draws as part of it unless it overrides the sorting.
//
// World coordinates of a screen-space canvas are screen pixels, origin at the bottom-left,
// y up.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw::ui {

class RectTransform;

enum class RenderMode : int { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  /// A canvas inside another sorts on its own (with its sortingOrder) when set.
  bool overrideSorting = false;
  /// Reference units to screen pixels; a CanvasScaler on the same object sets it.
  float scaleFactor = 1.0f;

  RectTransform* rectTransform() const;
  /// Whether this canvas sorts on its own: no enabled canvas above it, or it overrides the
  /// sorting.
  bool isRootCanvas() const;
  /// The outermost enabled canvas of this one's tree (itself when there is none above). A
  /// nested canvas, even one that sorts on its own, is laid out and shown through it.
  Canvas* topCanvas() const;

  /// The nearest enabled canvas on or above a transform, or null.
  static Canvas* Of(const Transform* transform);

  /// Lays a screen-space root canvas over the current screen size.
  void UpdateScreenLayout();

  /// Enabled canvases that sort on their own, in drawing order (lowest first).
  static std::vector<Canvas*> SortedRoots();
  /// Lays out every screen-space root canvas (called before drawing and ray casts).
  static void UpdateAllScreenLayouts();

  /// How world-space canvases reach the screen: world point to screen pixels (bottom-left
  /// origin, y up); false when the point is behind the camera. The application sets it from
  /// the main camera; without one world-space canvases are neither drawn nor hit.
  using WorldProjector = std::function<bool(const Vector3& world, Vector2& screen)>;
  static void SetWorldProjector(WorldProjector projector);
  static const WorldProjector& worldProjector();

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace fw::ui
