#pragma once
// The profile: every key the game keeps in the preference store, in one table. Each entry
// says how the key is spelled, what a read gives when it is absent, whether it travels in the
// save snapshot and whether a profile reset keeps it. The accessors of PlayerPrefsHelper, the
// snapshot and the reset all read this table, so a key is described in one place only.
//
// The table's order is the snapshot's order: numbered cars, levels and stars first, then the
// plain keys. Keys outside the snapshot come last.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class PrefsStore;
}

namespace fw::game {

/// How the store key of a table entry is spelled.
enum class KeyShape {
  Single,    ///< the name itself: "g"
  PerCar,    ///< the name and a car index 0..cars-1: "car12"
  PerLevel,  ///< the name and a level index 0..levels-1: "lvl0"
  PerScene,  ///< the name and a level's scene number 1..levels: "stars50"
};

struct ProfileKey {
  std::string_view name;
  KeyShape shape = KeyShape::Single;
  int32_t fallback = 0;        ///< what a read gives while the key is absent
  bool absentAtStart = false;  ///< first written by the game itself; readers test for it
  bool inSnapshot = false;     ///< part of the save snapshot text
  bool keptOnReset = false;    ///< a profile reset keeps it (the player's settings)
};

namespace ProfileKeys {
// clang-format off
//                                name     shape               fallback absent snapshot kept
inline constexpr ProfileKey kCars          {"car",   KeyShape::PerCar,   0, false, true,  false};
inline constexpr ProfileKey kLevels        {"lvl",   KeyShape::PerLevel, 0, false, true,  false};
inline constexpr ProfileKey kStars         {"stars", KeyShape::PerScene, 0, false, true,  false};
inline constexpr ProfileKey kLevelSelected {"ls",    KeyShape::Single,   0, false, true,  false};
inline constexpr ProfileKey kSelectedCar   {"sc",    KeyShape::Single,   0, false, true,  false};
inline constexpr ProfileKey kTraining      {"tr",    KeyShape::Single,   0, true,  true,  false};
inline constexpr ProfileKey kQuality       {"ql",    KeyShape::Single,   0, true,  true,  true};
inline constexpr ProfileKey kMusic         {"sm",    KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kSound         {"ss",    KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kWebSound      {"wss",   KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kVibro         {"sv",    KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kFullScreen    {"fs",    KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kScreenResolution{"sr",  KeyShape::Single,   0, false, true,  true};
inline constexpr ProfileKey kCoins         {"g",     KeyShape::Single,   0, false, true,  false};
inline constexpr ProfileKey kLanguage      {"lan",   KeyShape::Single,   0, true,  true,  true};
inline constexpr ProfileKey kFps           {"fps",   KeyShape::Single,   0, false, false, false};
inline constexpr ProfileKey kRateMe        {"rm",    KeyShape::Single,   0, false, false, false};
inline constexpr ProfileKey kWebFirstTime  {"wft",   KeyShape::Single,   0, true,  false, false};
// The plain "stars" and "lvl" keys behind the Stars and Levels accessors.
inline constexpr ProfileKey kStarsTotal    {"stars", KeyShape::Single,   0, false, false, false};
inline constexpr ProfileKey kLevelsTotal   {"lvl",   KeyShape::Single,   0, false, false, false};
// clang-format on

inline constexpr std::array kTable{
    kCars,     kLevels, kStars,    kLevelSelected, kSelectedCar, kTraining,         kQuality,
    kMusic,    kSound,  kWebSound, kVibro,         kFullScreen,  kScreenResolution, kCoins,
    kLanguage, kFps,    kRateMe,   kWebFirstTime,  kStarsTotal,  kLevelsTotal,
};
}  // namespace ProfileKeys

/// The store key of a numbered entry: the name and the number in plain decimal digits
/// ("lvl" and 0 give "lvl0"; a negative number keeps its sign, "lvl-1").
std::string KeyName(const ProfileKey& key, int number);
inline std::string KeyName(const ProfileKey& key) {
  return std::string(key.name);
}

/// Every store key of an entry for the given list sizes, in order: the name itself for a
/// single key, or one key per car, level or scene number.
std::vector<std::string> ExpandKeys(const ProfileKey& key, int totalCars, int totalLevels);

// Reads and writes of table entries in a store, with the entry's fallback.
int32_t ReadKey(const PrefsStore& store, const ProfileKey& key);
int32_t ReadKey(const PrefsStore& store, const ProfileKey& key, int number);
void WriteKey(PrefsStore& store, const ProfileKey& key, int32_t value);
void WriteKey(PrefsStore& store, const ProfileKey& key, int number, int32_t value);
bool HasKey(const PrefsStore& store, const ProfileKey& key);

}  // namespace fw::game
