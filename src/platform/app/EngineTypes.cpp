/*
 * Calls the modules' registration functions one after another, core types first; it keeps no
 * state, so repeated calls rely on those functions accepting them.
 */
#include "platform/app/EngineTypes.h"

#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace fw {

void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  ui::RegisterUiTypes();
  RegisterAnimTypes();
  RegisterAudioTypes();
}

}  // namespace fw
