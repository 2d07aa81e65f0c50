#include "platform/app/Wiring.h"

namespace fw {

void WireInput(AppContext& context) {}

}  // namespace fw
