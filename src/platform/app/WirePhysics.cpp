#include "platform/app/Wiring.h"

namespace fw {

void WirePhysics(AppContext& context) {}

}  // namespace fw
