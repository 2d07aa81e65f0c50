#include "platform/app/Wiring.h"

namespace fw {

void WireUi(AppContext& context) {}

}  // namespace fw
