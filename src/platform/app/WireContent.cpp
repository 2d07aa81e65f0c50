#include "platform/app/Wiring.h"
#include "platform/content/SceneFile.h"

namespace fw {

// Scenes listed in the build list as files are read by the content module's loader.
void WireContent(AppContext& context) { SceneFile::InstallSceneLoader(); }

}  // namespace fw
