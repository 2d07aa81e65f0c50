#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"

namespace fw {

// Animation controllers advance in the frame's animation phase, after the waiting routines
// and before the after-frame routines.
void WireAnim(AppContext& context) {
  RegisterAnimTypes();
  Animator::HookInto(FrameLoop::Main());
}

}  // namespace fw
