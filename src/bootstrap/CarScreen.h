#pragma once
// The car-selection screen as the profile and the platform manager see it from below: the
// menu's MenuUiManager (menu/) is one, and PlayerPrefsHelper.managerUI points at it. They call
// it through this base, as the folders below the car's read it through CarDrive.

#include "platform/core/Component.h"

namespace fw::game {

class CarScreen : public Behaviour {
 public:
  /// The car on the stand changed: when the screen is shown, lay it out for the car again.
  virtual void RefreshLockState() = 0;
  /// The store changed under the menu (a profile reset): the quality settings, the selected
  /// car and the gold again.
  virtual void RefreshCarGoldAndSettings() = 0;
  /// Shows the gold again.
  virtual void RefreshGold() = 0;
};

/// The car screen `managerUI` points at, or null.
inline CarScreen* CarScreenOf(const Ref<Behaviour>& managerUI) {
  return dynamic_cast<CarScreen*>(managerUI.get());
}

}  // namespace fw::game
