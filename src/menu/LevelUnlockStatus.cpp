/*
 * Decides whether a level button is open from the level's file and the stored result of the level
 * before it, then carries the answer to the button and its icons.
 */
#include "menu/LevelUnlockStatus.h"

#include <filesystem>
#include <system_error>

#include "bootstrap/ProfileKeys.h"
#include "level/LevelScenes.h"
#include "menu/MenuStars.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"

namespace fw::game {

void LevelUnlockStatus::OnCreate() {
  // A button assigned beforehand is kept.
  if (!_button) _button = gameObject()->GetComponent<ui::Button>();
}

void LevelUnlockStatus::OnEnable() {
  CheckLevel();
}

bool LevelUnlockStatus::LevelMade() const {
  auto path = ResolveContentPath(LevelFilePath(lvlNumber()), "level");
  std::error_code ec;
  // With the error code passed in, a file system error counts as "not a file" and does not throw.
  return path && std::filesystem::is_regular_file(*path, ec);
}

void LevelUnlockStatus::CheckLevel() {
  const bool made = LevelMade();
  // The first level has no predecessor to look up; index - 1 would be -1.
  if (_levelID == 0) {
    unlocked = made;
  } else {
    // For _levelID 4, which is level 5, entry 3 is read: the win of level 4.
    unlocked = made && ReadKey(Prefs::Store(), ProfileKeys::kLevels, _levelID - 1) == 1;
    if (_button) _button->SetInteractable(unlocked);
  }
  // Needed for the first level, whose branch above leaves the button alone.
  if (!made && _button) _button->SetInteractable(false);
  // Lock and "coming soon" never show together, and an open level shows neither.
  if (lockIcon) lockIcon->SetActive(made && !unlocked);
  if (comingSoon) comingSoon->SetActive(!made);
  if (starIcon) starIcon->SetActive(LevelStarEarned(lvlNumber()));
}

void LevelUnlockStatus::Reflect(TypeBuilder<LevelUnlockStatus>& t) {
  t.Field("_levelID", &LevelUnlockStatus::_levelID);
  t.Field("unlocked", &LevelUnlockStatus::unlocked);
  t.Field("_button", &LevelUnlockStatus::_button);
  t.Field("lockIcon", &LevelUnlockStatus::lockIcon);
  t.Field("comingSoon", &LevelUnlockStatus::comingSoon);
  t.Field("starIcon", &LevelUnlockStatus::starIcon);
  t.Operation("CheckLevel", &LevelUnlockStatus::CheckLevel);
}

}  // namespace fw::game
