#include "game/RunReport.h"

#include <type_traits>

#include "bootstrap/PlayerPrefsHelper.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "platform/app/ResultJson.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "settings/QualitySettingsMenu.h"
#include "vehicle/FlipBonus.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// The level the run ended in, or null.
const LevelState* Level() {
  return LevelState::I.get();
}

const ReportField kLevelFields[] = {
    // The time scale the run ended at: 0 paused or in a menu that freezes time, 0.05 while a
    // car is destroyed, 1 in normal play.
    {"timeScale", []() -> ReportValue { return static_cast<double>(Time::timeScale()); }},
    // The level is paused (the pause menu, or the window lost the focus).
    {"paused",
     []() -> ReportValue { return Level() ? ReportValue(Level()->paused) : ReportValue(); }},
    // The level's gold counter: the gold of this attempt, coins and flips.
    {"gold",
     []() -> ReportValue {
       return Level() && Level()->coinCanvasText
                  ? ReportValue(static_cast<int64_t>(Level()->coinCanvasText->score))
                  : ReportValue();
     }},
    // The level's star has been taken in this attempt.
    {"star",
     []() -> ReportValue { return Level() ? ReportValue(Level()->starReward) : ReportValue(); }},
    // Flips paid in this attempt (each flip of a paid landing, whatever its gold).
    {"flips",
     []() -> ReportValue {
       return Level() && Level()->flipBonus
                  ? ReportValue(static_cast<int64_t>(Level()->flipBonus->paidFlips))
                  : ReportValue();
     }},
    // The profile's gold at exit.
    {"goldTotal",
     []() -> ReportValue {
       return static_cast<int64_t>(Prefs::GetInt(PlayerPrefsHelper::CoinsID));
     }},
    // The graphics quality the run drew at (0 very low .. 4 very high).
    {"quality", []() -> ReportValue { return static_cast<int64_t>(QualitySettingsMenu::value); }},
    // The checkpoint the next restart from a checkpoint begins at (0: the level's start).
    {"checkpoint",
     []() -> ReportValue {
       return Level() ? ReportValue(static_cast<int64_t>(CheckPointManager::checkPointNumber))
                      : ReportValue();
     }},
};

}  // namespace

void AddLevelReportFields(ResultJson& result) {
  for (const ReportField& field : kLevelFields) {
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            result.AddRaw(field.key, "null");
          } else if constexpr (std::is_same_v<V, std::string>) {
            result.Add(field.key, std::string_view(value));
          } else {
            result.Add(field.key, value);
          }
        },
        field.read());
  }
}

}  // namespace fw::game
