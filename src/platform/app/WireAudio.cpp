#include "platform/app/Wiring.h"

namespace fw {

void WireAudio(AppContext& context) {}

}  // namespace fw
