/*
 * Holds the toggles registered with it and, when one reports turning on, switches the others off
 * through their own setters.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/ui/Toggle.h"

namespace fw::ui {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
    toggles_.push_back(toggle);
  }
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Loops over a copy, because handlers run by SetIsOn may register or unregister toggles and so
  // change toggles_ meanwhile. Toggles that are gone or already off are skipped.
  for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* other = ref.get();
    if (!other || other == toggle || !other->isOn()) continue;
    if (notify) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
  t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace fw::ui
