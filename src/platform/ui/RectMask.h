#pragma once
// RectMask: the children of its object draw and take pointer hits only inside its rectangle
// (a scroll view's viewport). Masks inside masks clip to the overlap.

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {

class RectMask : public Behaviour {
 public:
  static void Reflect(TypeBuilder<RectMask>& t) {}
};

}  // namespace fw::ui
