/*
 * Passes ten component classes to RegisterType one after another. The call needs each class's full
 * definition, so a new settings component takes two additions here: the include of its header and
 * its own line in the list.
 */
#include "settings/RegisterSettingsTypes.h"

#include "platform/core/Reflection.h"
#include "settings/DinamicResolution.h"
#include "settings/FPSCounter.h"
#include "settings/FXAA.h"
#include "settings/FpsLock.h"
#include "settings/LanguageMenu.h"
#include "settings/PostProcessOptimizer.h"
#include "settings/QualitySettingsMenu.h"
#include "settings/ScreenResolution.h"
#include "settings/ShadowOptimiser.h"
#include "settings/SliderValueChange.h"

namespace fw::game {

void RegisterSettingsTypes() {
  RegisterType<QualitySettingsMenu>();
  RegisterType<FXAA>();
  RegisterType<PostProcessOptimizer>();
  RegisterType<ShadowOptimiser>();
  RegisterType<FPSCounter>();
  RegisterType<DinamicResolution>();
  RegisterType<FpsLock>();
  RegisterType<ScreenResolution>();
  RegisterType<SliderValueChange>();
  RegisterType<LanguageMenu>();
}

}  // namespace fw::game
