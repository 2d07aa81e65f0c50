#pragma once
// The one long-lived object of the game. The first copy survives every scene load; the copies
// that come with later loads of the menu destroy themselves. It counts the cars and levels
// from the profile component, keeps the screen awake, writes the game's log (to the engine's
// log and, coloured and time-stamped, to the developer console), turns the profile into the
// save snapshot and back, resets the profile while keeping the settings, and tests the
// developer combinations every frame.

#include <map>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {
class Text;
}

namespace fw::game {

class UpdateLanguageOnEnable;

struct DeveloperCombination;
class RatePrompt;

class PlatformManager : public Behaviour {
 public:
  /// Console blocks longer than this many characters are closed and a new one begins.
  static constexpr size_t kConsoleBlockCharacters = 10000;
  static constexpr const char* kLogColour = "#78e938";
  static constexpr const char* kErrorColour = "#FF4E4A";
  /// The reset combination always opens the last level by completing the one before it.
  static constexpr int kDeveloperOpenedLevel = 48;
  static constexpr int kDeveloperGold = 10000;

  /// The live instance.
  static inline Ref<PlatformManager> I;
  /// Snapshot text waiting for CheckAndSetSaves (filled by the host).
  static inline std::string save_json;
  /// Keys and values of the last snapshot text parsed.
  static inline std::map<std::string, int> save_keys_and_values;
  static inline int totalCars = 0;
  static inline int totalLevels = 0;
  /// The music track that played last, so the next random one differs (-1: none yet, so the
  /// first level may get any track).
  static inline int musicNumber = -1;
  /// The rate prompt, which lives with this object.
  Ref<RatePrompt> ratePrompt;
  /// The advertising manager (AdManager).
  Ref<Behaviour> adManager;
  /// The menu's texts filled again after an import or a reset.
  Ref<UpdateLanguageOnEnable> language;
  /// The developer console window; hidden at start.
  Ref<GameObject> windowLogs;
  /// The console's current text block (rich text: the colour tags show).
  Ref<ui::Text> textLogs;
  /// The menu's frame-rate counter, found by name on first use.
  Ref<GameObject> menuFps;
  /// The PlayStation confirm button is the cross (false: the circle).
  static inline bool isPlayStationDefaultMapping = true;
  /// Puts every static of the class back to its start value (ResetGameStatics, for test
  /// worlds).
  static void ResetStatics();

  /// True when the game runs its phone and tablet paths.
  static bool IsRunningOnMobile();
  /// Writes to the engine's log, then a normal console line.
  static void DebugLog(const std::string& text);
  /// Writes to the engine's error log, then an error console line.
  static void DebugLogError(const std::string& text);
  /// Parses a snapshot text into save_keys_and_values. Returns the reason when a piece cannot
  /// be read; the map then keeps the last snapshot that was read whole.
  static std::optional<std::string> JsonParseKostyl(const std::string& json_data);

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  /// Appends one coloured, time-stamped line to the console's current block.
  void WriteLogInConsole(const std::string& log, bool is_error);
  void InitCountForCarsAndLevels();
  void InitPlatformAPI();
  /// The save snapshot of the profile.
  std::string GETSaves();
  /// Imports save_json into the store (it does not flush).
  void CheckAndSetSaves();
  void UpdateIngameParamsAfterNewPlayerPrefs();
  void UpdateCarGoldAndSettings();
  /// Deletes the profile but keeps the settings, then flushes.
  void ResetProfile(bool isUpdateCarGold);
  void CheckFPS();
  void ShowDevLogsAndFPS();

  static void Reflect(TypeBuilder<PlatformManager>& t);

 private:
  bool ConsoleShown() const;
  bool Made(const DeveloperCombination& combination) const;
};

}  // namespace fw::game
