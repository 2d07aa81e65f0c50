#include "platform/app/Wiring.h"

namespace fw {

void WireAnim(AppContext& context) {}

}  // namespace fw
