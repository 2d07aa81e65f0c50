#pragma once
// ToggleGroup: toggles that name it behave as radio buttons: turning one on turns the others
// off, and unless switching off is allowed the last one on stays on.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  /// Whether the last toggle that is on may be switched off.
  bool allowSwitchOff = false;

  /// Called by toggles: one of the group turned on.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);

  static void Reflect(TypeBuilder<ToggleGroup>& t);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace fw::ui
