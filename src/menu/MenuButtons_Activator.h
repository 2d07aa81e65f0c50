#pragma once
// The relay the screens' entrance animations call at their end: it unlocks the buttons of
// the screen that has just come in. The car stand's and the purchase question's handlers
// belong to the car-selection screen and are reached by their operation "ActivateKeys".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class CreditsBackButton;
class MainMenuButtonsLogic;
class MenuLevelSelectButtons;
class SettingsBackButtons;

class MenuButtons_Activator : public Behaviour {
 public:
  Ref<SettingsBackButtons> settings;
  Ref<MenuLevelSelectButtons> levelSelect;
  /// MainMenuCarSelectButtons.
  Ref<Behaviour> carSelect;
  /// AskCarBuyButtons.
  Ref<Behaviour> ask;
  Ref<CreditsBackButton> credits;
  Ref<MainMenuButtonsLogic> mainMenu;

  void CarSelectActivate();
  void LevelsSelectActivate();
  void SettingsActivate();
  void AskBuyActivate();
  void CreditsActivate();
  void mainMenuActivate();

  static void Reflect(TypeBuilder<MenuButtons_Activator>& t);
};

}  // namespace fw::game
