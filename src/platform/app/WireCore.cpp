#include "platform/app/Wiring.h"

namespace fw {

void WireCore(AppContext& context) {}

}  // namespace fw
