#pragma once
// The game's 21 languages and the text table: what every language is called (in the switch,
// by the system, by the interface's font and case rules) and the 82 rows each column holds.
// The index is what the profile stores under "lan"; its order is fixed for good, since players'
// profiles keep it.
//
// The table lives in content/localization/, one file per language named after its column
// ("german.json"): {"rows": [82 strings]}. It is read once per run.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw::game {

inline constexpr int kLanguageCount = 21;
inline constexpr int kTextRowCount = 82;

struct LanguageInfo {
  const char* column;      ///< the column's field and file name ("portuguese_Brazil")
  const char* tag;         ///< the interface's language tag: fonts, upper case, line breaks
  const char* menuName;    ///< what the language switch shows
  const char* systemName;  ///< the system-language name first-start detection compares with
};

/// Every language in index order.
std::span<const LanguageInfo, kLanguageCount> Languages();
/// The language of an index; English for one outside 0..20.
const LanguageInfo& LanguageAt(int index);
/// The index whose tag is `tag` (compared without case, "pt-br" finds 8); -1 when none is.
int LanguageIndexOfTag(std::string_view tag);

/// The system-language name for a language tag as the system gives it ("de-AT" -> "German",
/// "zh-TW" -> "ChineseTraditional", "pt-BR" -> "Portuguese"); "Unknown" for a language the
/// game has no name for. The system has no name for Brazilian Portuguese of its own, so that
/// column is never detected: it is the player's choice in the switch.
std::string SystemLanguageName(std::string_view tag);

/// Rows that code addresses by number; every other row is chosen per text element.
namespace TextRow {
inline constexpr int kStart = 0;
inline constexpr int kSettings = 1;
inline constexpr int kCredits = 2;
inline constexpr int kSelect = 3;
inline constexpr int kBack = 4;
inline constexpr int kNavigate = 5;
inline constexpr int kUnlock = 6;
inline constexpr int kYes = 7;
inline constexpr int kNo = 8;
inline constexpr int kUnlockCar = 9;
inline constexpr int kCamera = 10;
inline constexpr int kLevel = 11;
inline constexpr int kMusic = 12;
inline constexpr int kSound = 13;
inline constexpr int kVibration = 14;
inline constexpr int kCreditName1 = 15;
inline constexpr int kCreditName2 = 16;
inline constexpr int kCreditRole1 = 17;
inline constexpr int kCreditRole2 = 18;
inline constexpr int kMadeIn = 19;
inline constexpr int kContinue = 20;
inline constexpr int kRestart = 21;
inline constexpr int kControls = 22;
inline constexpr int kMenu = 23;
inline constexpr int kPause = 24;
inline constexpr int kDriveForward = 25;
inline constexpr int kDriveBackwards = 26;
inline constexpr int kTilt = 27;
inline constexpr int kBadLuck = 28;
inline constexpr int kGoldCollected = 29;
inline constexpr int kWellDone = 30;
inline constexpr int kStarBonus = 31;
inline constexpr int kReward = 32;
inline constexpr int kNext = 33;
inline constexpr int kGamepadDisconnected = 34;
inline constexpr int kGamepadConnected = 35;
inline constexpr int kFrontFlip = 36;
inline constexpr int kBackflip = 37;
inline constexpr int kCombo = 38;
inline constexpr int kNotEnoughGold = 39;
inline constexpr int kLevelComplete = 40;
inline constexpr int kExit = 41;
inline constexpr int kQualityVeryLow = 42;  ///< 42..46: the five quality levels, lowest first
inline constexpr int kGraphicQuality = 47;
inline constexpr int kLanguage = 48;
inline constexpr int kResolution = 49;
inline constexpr int kFullScreen = 50;
inline constexpr int kLoading = 51;
inline constexpr int kChangeCar = 52;
inline constexpr int kThirdPartyContent = 53;
inline constexpr int kPedalToTheMetal = 55;
inline constexpr int kDriveBackwardsHint = 56;
inline constexpr int kSkipLevel = 57;
inline constexpr int kTestDrive = 58;
inline constexpr int kTestDriveOffer = 59;
inline constexpr int kControllerDisconnected = 60;
inline constexpr int kControllerConnected = 61;
inline constexpr int kCheckpoint = 62;
inline constexpr int kBonus = 63;
inline constexpr int kPrivacySettings = 71;
inline constexpr int kRatePrompt = 73;
inline constexpr int kNever = 74;
inline constexpr int kLater = 75;
inline constexpr int kRate = 76;
}  // namespace TextRow

/// Whether a row is one that some screen shows (the others may stay empty in every column).
bool IsShownRow(int row);

/// The table as read from its files: one column of kTextRowCount rows per language, in index
/// order. A column whose file is missing or damaged is left empty, with the reason in `errors`.
struct TextTable {
  std::array<std::vector<std::string>, kLanguageCount> columns;
  std::vector<std::string> errors;
};
/// Reads the table from the content folder now.
TextTable ReadTextTable();
/// The table of this run, read on first use.
const TextTable& SharedTextTable();

}  // namespace fw::game
