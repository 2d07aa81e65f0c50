/*
 * Pins down the stored profile format: the text of each key, how numbered keys are spelled out,
 * which keys survive a reset and which go into a snapshot. The expected values are written out as
 * literals, so a change to the constants or to ProfileKeys::kTable fails here instead of silently
 * losing saved data. These are plain lookups and need no world or store.
 */
#include "bootstrap/ProfileKeys.h"

#include <gtest/gtest.h>

#include <set>

#include "bootstrap/PlayerPrefsHelper.h"

namespace fw::game {
namespace {

// The key texts are what a player's profile file and every host's snapshot hold: a changed
// letter loses progress.
TEST(ProfileKeys, TheKeyNamesAreTheProfileFormat) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {PlayerPrefsHelper::CoinsID, "g"},
      {PlayerPrefsHelper::WebFirstTimeID, "wft"},
      {PlayerPrefsHelper::StarsID, "stars"},
      {PlayerPrefsHelper::LevelsID, "lvl"},
      {PlayerPrefsHelper::TrainingID, "tr"},
      {PlayerPrefsHelper::MusicID, "sm"},
      {PlayerPrefsHelper::SoundID, "ss"},
      {PlayerPrefsHelper::WebSoundID, "wss"},
      {PlayerPrefsHelper::VibroID, "sv"},
      {PlayerPrefsHelper::FullScreenID, "fs"},
      {PlayerPrefsHelper::ScreenResolutionID, "sr"},
      {PlayerPrefsHelper::LevelSelectedID, "ls"},
      {PlayerPrefsHelper::SelectedCarID, "sc"},
      {PlayerPrefsHelper::QualityID, "ql"},
      {PlayerPrefsHelper::CarID, "car"},
      {PlayerPrefsHelper::LanID, "lan"},
      {PlayerPrefsHelper::RateMeID, "rm"},
  };
  for (const auto& [constant, text] : names)
    EXPECT_EQ(constant, text);
  // Checked through the table entry, since this key is not among the helper's constants above.
  EXPECT_EQ(ProfileKeys::kFps.name, "fps");
}

TEST(ProfileKeys, NumberedKeysAppendPlainDecimalDigits) {
  EXPECT_EQ(KeyName(ProfileKeys::kLevels, 0), "lvl0");
  EXPECT_EQ(KeyName(ProfileKeys::kCars, 12), "car12");
  EXPECT_EQ(KeyName(ProfileKeys::kStars, 50), "stars50");
  // The number is appended as it is, with no range check, so callers must pass a valid index.
  EXPECT_EQ(KeyName(ProfileKeys::kLevels, -1), "lvl-1");

  // The two numbers are the counts of cars and levels, and the key decides which applies: 20 cars
  // give car0 to car19, 50 levels give lvl0 to lvl49 and stars1 to stars50.
  const auto cars = ExpandKeys(ProfileKeys::kCars, 20, 50);
  ASSERT_EQ(cars.size(), 20u);
  EXPECT_EQ(cars.front(), "car0");
  EXPECT_EQ(cars.back(), "car19");
  const auto levels = ExpandKeys(ProfileKeys::kLevels, 20, 50);
  EXPECT_EQ(levels.front(), "lvl0");
  EXPECT_EQ(levels.back(), "lvl49");
  const auto stars = ExpandKeys(ProfileKeys::kStars, 20, 50);
  ASSERT_EQ(stars.size(), 50u);
  EXPECT_EQ(stars.front(), "stars1") << "stars count scene numbers, from 1";
  EXPECT_EQ(stars.back(), "stars50");
  // A key without numbers expands to itself, whatever the counts are.
  EXPECT_EQ(ExpandKeys(ProfileKeys::kCoins, 20, 50), std::vector<std::string>{"g"});
}

TEST(ProfileKeys, AResetKeepsExactlyThePlayersSettings) {
  // A vector, not a set, because the order of the table is part of what is checked.
  std::vector<std::string_view> kept;
  for (const ProfileKey& key : ProfileKeys::kTable) {
    if (key.keptOnReset) kept.push_back(key.name);
  }
  // In this order: the reset writes them back in it.
  EXPECT_EQ(kept,
            (std::vector<std::string_view>{"ql", "sm", "ss", "wss", "sv", "fs", "sr", "lan"}));
}

TEST(ProfileKeys, TheSnapshotHoldsTheProfileButNotTheLocalFlags) {
  // A set, because here only membership matters and not the order in the table.
  std::set<std::string_view> outside;
  for (const ProfileKey& key : ProfileKeys::kTable) {
    if (!key.inSnapshot) outside.insert(key.name);
  }
  // "stars" and "lvl" are here as the plain keys; their numbered forms travel.
  EXPECT_EQ(outside, (std::set<std::string_view>{"fps", "rm", "wft", "stars", "lvl"}));
}

}  // namespace
}  // namespace fw::game
