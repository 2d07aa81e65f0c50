#include "game/GameStatics.h"

#include "ads/AdManager.h"
#include "audio/SoundManager.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/StarLogic.h"
#include "input/CarInputs.h"
#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/RumbleManager.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "level/CheckPointManager.h"
#include "level/RevardCoins.h"
#include "levelgen/LevelMaterials.h"
#include "menu/RegisterMenuTypes.h"
#include "settings/FXAA.h"
#include "soundgen/SoundBank.h"
#include "world/LevelState.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game {

// Left alone on purpose: the registrations the game makes once when it starts (the types and
// layer names of RegisterGameTypes, the piece types, the template providers), constant tables,
// caches that only ever hold what their input makes (the sound bank's clips, the finish arch's
// animator controller, the music's chord qualities), and the command line's save request,
// which only main() sets and every parse starts afresh.
void ResetGameStatics() {
  LevelState::ResetStatics();
  CheckPointManager::ResetStatics();
  SoundManager::ResetStatics();
  SoundBank::ResetStatics();
  PlatformManager::ResetStatics();
  PlayerPrefsHelper::ResetStatics();
  LanguageMain::ResetStatics();
  Language::ResetStatics();
  QualitySettingsMenu::ResetStatics();
  FXAA::ResetStatics();
  CarInputs::ResetStatics();
  AdManager::ResetStatics();
  FirstSelectedUI::ResetStatics();
  RumbleManager::ResetStatics();
  ResetLevelMaterials();
  ResetMenuStatics();
  RevardCoins::ResetStatics();
  StarLogic::ResetStatics();
}

}  // namespace fw::game
