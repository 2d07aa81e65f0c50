/*
 * Hands the core types and then the interface's components to the type registry, one call for
 * each, so a new component needs its own line here before data can name it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace fw::ui {

void RegisterUiTypes() {
  RegisterCoreTypes();
  RegisterType<RectTransform>();
  RegisterType<Canvas>();
  RegisterType<CanvasScaler>();
  RegisterType<CanvasGroup>();
  RegisterType<RectMask>();
  RegisterType<Image>();
  RegisterType<Text>();
  RegisterType<Button>();
  // Selectable has no line of its own in this list; Toggle's Reflect names it as the base through
  // Inherit.
  RegisterType<Toggle>();
  RegisterType<ToggleGroup>();
  RegisterType<Slider>();
  RegisterType<ScrollRect>();
  RegisterType<EventSystem>();
  RegisterType<EventTrigger>();
  RegisterType<ContentSizeFitter>();
}

}  // namespace fw::ui
