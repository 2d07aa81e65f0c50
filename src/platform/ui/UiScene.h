#pragma once
// The elements on screen this moment, in drawing order: one walk over every sorting canvas
// and its active subtree that gathers, for each enabled graphic, the alpha and pointer rules
// of the canvas groups above it and the clip of the masks above it. Drawing and pointer ray
// casts both read it, so they always agree on what is where and what is on top.

#include <vector>

#include "platform/math/Rect.h"

namespace fw::ui {

class Canvas;
class Graphic;

struct UiElement {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  ///< the sorting canvas it draws with
  float alpha = 1.0f;        ///< product of the canvas groups' alphas
  bool blocksRaycasts = true;
  int clip = -1;  ///< index into UiScene::clips, -1 when unclipped
};

struct UiScene {
  std::vector<UiElement> elements;
  std::vector<Rect> clips;  ///< screen pixels, bottom-left origin
};

/// Lays out the screen-space canvases and gathers every element.
void CollectUiScene(UiScene& out);

}  // namespace fw::ui
