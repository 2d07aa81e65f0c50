#pragma once
// ContentSizeFitter: sizes its element to the text on it (its preferred width, its height
// when wrapped at the element's width), for texts that grow, like the developer console's log
// inside a scroll view. Runs after the frame routines, so the size is right when drawn.

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode : int { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  /// Fits now (LateUpdate does it every frame).
  void SetLayout();
  void LateUpdate() override { SetLayout(); }

  static void Reflect(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace fw::ui
