/*
 * Holds the services that outlast a scene: logging, car and level counts, profile snapshots, the
 * profile reset and the developer combinations. OnCreate claims the static instance or destroys a
 * duplicate, and OnStart then takes the counts from PlayerPrefsHelper. The snapshot export and the
 * reset both receive those counts, so they need OnStart to have run first. Update polls the
 * combinations on the live instance only. Changes go straight to the preference store, and
 * ResetProfile is the one method here that flushes it.
 */
#include "bootstrap/PlatformManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "bootstrap/CarScreen.h"
#include "bootstrap/DeveloperKeys.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/ProfileKeys.h"
#include "bootstrap/RatePrompt.h"
#include "bootstrap/SaveSnapshot.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/ScreenSleep.h"
#include "platform/ui/Text.h"
#include "settings/QualitySettingsMenu.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Marks a setting that was absent before a reset.
constexpr int32_t kAbsentSetting = -666;

}  // namespace

void PlatformManager::ResetStatics() {
  I = nullptr;
  save_json.clear();
  save_keys_and_values.clear();
  totalCars = 0;
  totalLevels = 0;
  musicNumber = -1;
  isPlayStationDefaultMapping = true;
}

bool PlatformManager::IsRunningOnMobile() {
  // The phone mode of the input layer is the one switch that runs the phone paths on the
  // desktop (off in the shipped build).
  return InputSystem::Main().phoneMode();
}

void PlatformManager::DebugLog(const std::string& text) {
  Log::Write(LogLevel::Info, text);
  // Lines written before the platform manager exists reach the engine's log only.
  if (PlatformManager* manager = I.get()) manager->WriteLogInConsole(text, false);
}

void PlatformManager::DebugLogError(const std::string& text) {
  Log::Write(LogLevel::Error, text);
  if (PlatformManager* manager = I.get()) manager->WriteLogInConsole(text, true);
}

// Only a Parsed result replaces the map. Any result other than Failed returns nullopt, so nullopt
// alone does not prove that the map has changed.
std::optional<std::string> PlatformManager::JsonParseKostyl(const std::string& json_data) {
  SnapshotParse parse = ParseSnapshot(json_data);
  if (parse.result == SnapshotParse::Result::Failed) return parse.error;
  if (parse.result == SnapshotParse::Result::Parsed)
    save_keys_and_values = std::move(parse.entries);
  return std::nullopt;
}

void PlatformManager::OnCreate() {
  // A duplicate must leave before the lines below, or it would survive scene loads too and take
  // over the instance that others already use.
  if (I && I.get() != this) {
    Destroy(gameObject());
    return;
  }
  gameObject()->SurviveSceneLoads();
  I = this;
  if (windowLogs) windowLogs->SetActive(false);
}

void PlatformManager::OnStart() {
  if (I.get() != this) return;  // a later copy, on its way out
  // The counts come from the level buttons and car list of PlayerPrefsHelper. Without that
  // component they keep their earlier values, and an error is logged.
  InitCountForCarsAndLevels();
  InitPlatformAPI();
}

void PlatformManager::WriteLogInConsole(const std::string& log, bool is_error) {
  ui::Text* block = textLogs.get();
  if (!block) return;
  // The length is tested before the new line is added, so a block may end up longer than the limit
  // by its last line. When cloning fails, block and text stay as they are and the line goes into
  // the full block.
  std::string text = block->text();
  // Characters, not bytes: a Cyrillic line counts as long as a Latin one.
  if (CountUtf8Characters(text) > kConsoleBlockCharacters) {
    // The next block is a copy of the full one beside it: same scroll view, same look.
    if (ui::Text* next = Instantiate(block, block->transform()->parent())) {
      block = next;
      // The clone carries the full block's text, so writing starts again from an empty string.
      text.clear();
      textLogs = block;
    }
  }
  text += fmt::format("<color={}>[{:.2f}]</color>: {}\n", is_error ? kErrorColour : kLogColour,
                      Time::time(), log);
  block->SetText(std::move(text));
}

void PlatformManager::InitCountForCarsAndLevels() {
  PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
  if (!helper) {
    DebugLogError("Critical problem in InitCountForCarsAndLevels!!");
    return;
  }
  totalCars = static_cast<int>(helper->carList.size());
  totalLevels = static_cast<int>(helper->levelList.size());
  DebugLog(fmt::format("totalCars: {}, totalLevels: {}", totalCars, totalLevels));
}

void PlatformManager::InitPlatformAPI() {
  DebugLog("InitPlatformAPI Start");
  ScreenSleep::SetNeverSleep(true);
}

std::string PlatformManager::GETSaves() {
  return ExportSnapshot(Prefs::Store(), totalCars, totalLevels);
}

void PlatformManager::CheckAndSetSaves() {
  const SnapshotImport import = ImportSnapshot(save_json, Prefs::Store(), save_keys_and_values);
  // Any other import result skips the language refresh.
  if (import.result == SnapshotImport::Result::Imported) UpdateIngameParamsAfterNewPlayerPrefs();
}

void PlatformManager::UpdateIngameParamsAfterNewPlayerPrefs() {
  // The profile may name another language now.
  LanguageMain* table = LanguageMain::I.get();
  // Without a language table the whole refresh stops here, including the live texts at the end.
  if (!table) return;
  table->RefreshLanguage();
  table->Language();
  if (language) language->UpdateLanguageOnLoad();
  // Texts shown elsewhere follow as well, so no screen keeps the old language.
  Language::RefreshLive();
}

void PlatformManager::UpdateCarGoldAndSettings() {
  PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
  // The screen is null when there is no helper, no manager, or a manager that is not a CarScreen;
  // in each case nothing is refreshed.
  if (CarScreen* screen = helper ? CarScreenOf(helper->managerUI) : nullptr) {
    screen->RefreshCarGoldAndSettings();
  }
}

// Works in a fixed order: copy the kept settings to memory, wipe the store, write them back,
// refresh the game, flush. The copy has to come before DeleteAll, which leaves nothing to read.
void PlatformManager::ResetProfile(bool isUpdateCarGold) {
  PrefsStore& store = Prefs::Store();
  std::vector<std::pair<std::string, int32_t>> settings;
  for (const ProfileKey& entry : ProfileKeys::kTable) {
    if (!entry.keptOnReset) continue;
    for (std::string& key : ExpandKeys(entry, totalCars, totalLevels)) {
      const int32_t value = store.HasKey(key) ? store.GetInt(key) : kAbsentSetting;
      settings.emplace_back(std::move(key), value);
    }
  }
  DebugLog("Reset profile!");
  store.DeleteAll();
  for (const auto& [key, value] : settings) {
    // A setting that was absent stays absent, so HasKey still answers false for it after the
    // reset, instead of finding a made-up value.
    if (value != kAbsentSetting) store.SetInt(key, value);
  }
  // The refreshes follow the write-back so that they see the restored settings and not an empty
  // store.
  UpdateIngameParamsAfterNewPlayerPrefs();
  if (isUpdateCarGold) UpdateCarGoldAndSettings();
  // One flush at the end covers both the deletion and the restored settings.
  store.Flush();
}

void PlatformManager::CheckFPS() {
  // The search runs only while menuFps is empty, and looks at direct children of the Canvas, not
  // deeper ones.
  if (!menuFps) {
    if (GameObject* canvas = GameObject::Find("Canvas")) {
      Transform* root = canvas->transform();
      for (int i = 0; i < root->childCount(); ++i) {
        GameObject* child = root->GetChild(i)->gameObject();
        if (child->name() == "FPS_test") {
          menuFps = child;
          break;
        }
      }
    }
  }
  GameObject* target = menuFps.get();
  // With no menu counter, the running level's counter is used; with neither, the flag is left for
  // a later call.
  if (!target && LevelState::I) target = LevelState::I->fps.get();
  if (target) target->SetActive(QualitySettingsMenu::isShowFPS);
}

void PlatformManager::ShowDevLogsAndFPS() {
  if (!windowLogs) return;
  const bool shown = !windowLogs->activeSelf();
  windowLogs->SetActive(shown);
  // Opening the console also turns the frame-rate display on. Closing it leaves that display as it
  // is.
  if (shown) {
    QualitySettingsMenu::isShowFPS = true;
    CheckFPS();
  }
}

bool PlatformManager::ConsoleShown() const {
  return windowLogs && windowLogs->activeSelf();
}

bool PlatformManager::Made(const DeveloperCombination& combination) const {
  return CombinationMade(combination, InputDevices());
}

void PlatformManager::Update() {
  if (I.get() != this) return;
  PrefsStore& store = Prefs::Store();
  if (Made(DeveloperCombinations::kReset)) {
    // The wipe needs the console to be open, but the level write below does not. That write comes
    // second so that the wipe cannot remove it, which also puts it after the reset's flush.
    if (ConsoleShown()) ResetProfile(true);
    // Entry 48 is what UnlockedLevel(49) reads, and 49 is the last index in a list of 50 levels.
    WriteKey(store, ProfileKeys::kLevels, kDeveloperOpenedLevel, 1);
  }
  if (Made(DeveloperCombinations::kGold) && ConsoleShown()) {
    // Held at the top of the range rather than wrapping round to a debt.
    const int64_t gold = int64_t{ReadKey(store, ProfileKeys::kCoins)} + kDeveloperGold;
    // The sum is made in 64 bits and then capped: 2147480000 + 10000 gives 2147490000, which is
    // stored as 2147483647.
    WriteKey(store, ProfileKeys::kCoins,
             static_cast<int32_t>(std::min<int64_t>(gold, std::numeric_limits<int32_t>::max())));
    DebugLog("Add +" + std::to_string(kDeveloperGold) + " Coins");
    PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
    if (CarScreen* screen = helper ? CarScreenOf(helper->managerUI) : nullptr) {
      screen->RefreshGold();
    }
  }
  if (Made(DeveloperCombinations::kUnlock) && ConsoleShown()) {
    // Marks entries 0 to totalLevels - 1 as completed. UnlockedLevel(k) reads entry k - 1, so
    // every index from 1 up opens. A count of zero writes nothing.
    for (int i = 0; i < totalLevels; ++i)
      WriteKey(store, ProfileKeys::kLevels, i, 1);
    DebugLog("Unlock all levels");
  }
}

void PlatformManager::Reflect(TypeBuilder<PlatformManager>& t) {
  t.Field("ratePrompt", &PlatformManager::ratePrompt);
  t.Field("adManager", &PlatformManager::adManager);
  t.Field("language", &PlatformManager::language);
  t.Field("windowLogs", &PlatformManager::windowLogs);
  t.Field("textLogs", &PlatformManager::textLogs);
  t.Field("menuFps", &PlatformManager::menuFps);
  t.Operation("ShowDevLogsAndFPS", &PlatformManager::ShowDevLogsAndFPS);
  t.Operation("CheckFPS", &PlatformManager::CheckFPS);
  t.Operation("ResetProfile", &PlatformManager::ResetProfile);
  t.Operation("CheckAndSetSaves", &PlatformManager::CheckAndSetSaves);
  t.Operation("UpdateIngameParamsAfterNewPlayerPrefs",
              &PlatformManager::UpdateIngameParamsAfterNewPlayerPrefs);
  t.Operation("UpdateCarGoldAndSettings", &PlatformManager::UpdateCarGoldAndSettings);
}

}  // namespace fw::game
