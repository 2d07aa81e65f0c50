// The level strip: it opens on the level played or unlocked last and scrolls there, shows
// each button's lock, "coming soon" mark, star and picture from the profile and the level
// files, never starts a shut level, starts an open one with the fade and the sound going
// away, and takes the mouse (click selects, double click starts, a drag selects nothing).

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/ProfileKeys.h"
#include "menu/LevelUnlockStatus.h"
#include "menu/MenuLevelSelectButtons.h"
#include "menu/MenuStars.h"
#include "menu/lvlImagesArray.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw::game::testing {
namespace {

// A stand-in level scene for every build number, so a start can be seen without the level.
void StandInLevels() {
  for (int level = kFirstLevelScene; level <= kLastLevelScene; ++level)
    SceneManager::AddToBuild(level, LevelSceneName(level), [] { return true; });
}

void OpenLevels(int upTo) {
  for (int k = 0; k + 1 < upTo; ++k)
    WriteKey(Prefs::Store(), ProfileKeys::kLevels, k, 1);
}

// From the main menu to the strip, keys alone.
void ToTheStrip(MenuWorld& w) {
  w.OpenMenuAndEnter();
  w.Key(Key::Enter);
  w.Seconds(1.2f);
  w.Key(Key::Enter);
  w.Seconds(1.2f);
}

LevelUnlockStatus* Button(int level) {
  GameObject* object =
      MenuWorld::Find("Canvas/LevelsCanvas/Levels/Body/Strip/Content/" + LevelSceneName(level));
  return object ? object->GetComponent<LevelUnlockStatus>() : nullptr;
}

// Where a level button stands across the view: 0 in the middle.
float AcrossView(int level) {
  auto* view = MenuWorld::strip()->GetComponent<ui::RectTransform>();
  return view->transform()->InverseTransformPoint(Button(level)->transform()->position()).x;
}

struct Opening {
  const char* name;
  int ls;      ///< "ls": the level index the strip opens on
  int opened;  ///< levels open
  int expect;  ///< the level focused
};

class StripOpens : public ::testing::TestWithParam<Opening> {};

TEST_P(StripOpens, OnTheLevelPlayedOrUnlockedLastAndScrollsThere) {
  const Opening& c = GetParam();
  MenuWorld w;
  OpenLevels(c.opened);
  Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, c.ls);
  ToTheStrip(w);
  EXPECT_EQ(MenuWorld::Focused(), LevelSceneName(c.expect));
  w.Seconds(3.0f);
  EXPECT_LT(std::abs(AcrossView(c.expect)), 1920.0f / 8 + 60) << "followed into the view";
}

INSTANTIATE_TEST_SUITE_P(Profiles, StripOpens,
                         ::testing::Values(Opening{"Fresh", 0, 1, 1},
                                           Opening{"AfterWinningTwo", 2, 3, 3},
                                           Opening{"PlayedTheSecond", 1, 3, 2},
                                           Opening{"FarOut", 30, 31, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first follow is fast towards a far level: 3000 units a second for level 1, near 25000
// for the last, decaying to 3000.
TEST(LevelStrip, TheStartSpeedRisesWithTheLevelAndDecays) {
  for (int ls : {0, 24, 49}) {
    SCOPED_TRACE(ls);
    MenuWorld w;
    Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, ls);
    w.OpenMenuAndEnter();
    w.Key(Key::Enter);
    w.Seconds(1.2f);
    w.Key(Key::Enter);  // on to the strip: it opens in this frame
    MenuLevels* strip = MenuWorld::strip();
    const float start = strip->scrollSpeedCurve.Evaluate(static_cast<float>(ls));
    if (ls == 0) {
      EXPECT_FLOAT_EQ(start, 3000.0f);
      EXPECT_FLOAT_EQ(strip->offset, 3000.0f);
    } else {
      EXPECT_GT(start, 3000.0f);
      EXPECT_LE(start, 25000.0f);
      EXPECT_GT(strip->offset, 3000.0f + (start - 3000.0f) * 0.9f);
    }
    w.Seconds(10.0f);
    EXPECT_FLOAT_EQ(strip->offset, 3000.0f);
    EXPECT_FALSE(strip->isStartSpeed);
  }
  MenuWorld w;
  w.OpenMenuAndEnter();
  w.Key(Key::Enter);
  w.Seconds(1.2f);
  w.Key(Key::Enter);
  EXPECT_NEAR(MenuWorld::strip()->scrollSpeedCurve.Evaluate(50), 25000.0f, 1e-3f);
  EXPECT_NEAR(MenuWorld::strip()->scrollSpeedCurve.Evaluate(70), 25000.0f, 1e-3f);
}

TEST(LevelStrip, LocksStarsAndComingSoonFollowTheProfileAndTheFiles) {
  MenuWorld w;
  OpenLevels(2);                                          // levels 1 and 2 open
  WriteKey(Prefs::Store(), ProfileKeys::kStars, 1, 1);    // the star of level 1
  WriteKey(Prefs::Store(), ProfileKeys::kLevels, 15, 1);  // level 17 "won before", not made yet
  ToTheStrip(w);
  struct Row {
    int level;
    bool open, lock, soon, star;
  };
  for (const Row& r : {Row{1, true, false, false, true}, Row{2, true, false, false, false},
                       Row{3, false, true, false, false}, Row{17, false, false, true, false},
                       Row{50, false, false, true, false}}) {
    SCOPED_TRACE(r.level);
    LevelUnlockStatus* b = Button(r.level);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->IsLocked(), r.open);
    EXPECT_EQ(b->_button->interactable(), r.open);
    EXPECT_EQ(b->lockIcon->activeSelf(), r.lock);
    EXPECT_EQ(b->comingSoon->activeSelf(), r.soon);
    EXPECT_EQ(b->starIcon->activeSelf(), r.star);
  }
  EXPECT_TRUE(LevelStarEarned(1));
  EXPECT_FALSE(LevelStarEarned(2));
}

TEST(LevelStrip, EveryButtonShowsItsLevelsPictureOrTheNeutralOne) {
  MenuWorld w;
  ToTheStrip(w);
  // Levels 1 to 16 have their pictures; the others, not made yet, show the neutral one.
  for (int level : {1, 2, 3, 4, 9, 10, 12, 13, 14, 15, 16, 17, 50}) {
    SCOPED_TRACE(level);
    auto* image =
        Button(level)->transform()->Find("Picture")->gameObject()->GetComponent<ui::Image>();
    ASSERT_TRUE(image->sprite);
    const bool made = level <= 16;
    EXPECT_EQ(image->sprite == lvlImagesArray::NeutralPicture(), !made);
  }
}

TEST(LevelStrip, AShutLevelNeverStarts) {
  MenuWorld w;
  StandInLevels();
  OpenLevels(1);
  WriteKey(Prefs::Store(), ProfileKeys::kLevels, 15, 1);  // level 17: open by the profile, not made
  ToTheStrip(w);
  for (int level : {3, 17}) {
    SCOPED_TRACE(level);
    MenuWorld::strip()->lastSelected = Button(level)->gameObject();
    ui::EventSystem::current()->SetSelectedGameObject(Button(level)->gameObject());
    GameObject::FindObjectOfType<MenuLevelSelectButtons>()->StartLevel();
    w.Seconds(2.5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_FALSE(MenuWorld::flights()->starRace);
  }
}

TEST(LevelStrip, StartingFadesTheSoundAwayAndOpensTheLevelTwoSecondsLater) {
  MenuWorld w;
  StandInLevels();
  OpenLevels(2);
  Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, 1);
  ToTheStrip(w);
  ASSERT_EQ(MenuWorld::Focused(), "Level 2");
  w.Key(Key::Enter);
  EXPECT_TRUE(MenuWorld::flights()->starRace);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/FadeIN"));
  w.Seconds(1.5f);
  float music = 0, other = 0;
  AudioMixer::Main().GetFloat("music_volume", music);
  AudioMixer::Main().GetFloat("other_volume", other);
  EXPECT_LT(music, -10.0f);
  EXPECT_LT(other, -10.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  w.Seconds(0.6f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsHelper::LevelSelectedID), 1) << "opens here next time";
}

TEST(LevelStrip, ArrowsSayWhetherThereIsMoreEitherSide) {
  MenuWorld w;
  OpenLevels(3);
  ToTheStrip(w);
  MenuLevels* strip = MenuWorld::strip();
  EXPECT_NEAR(strip->leftArrow->color.a, 0.3f, 1e-6f);
  EXPECT_NEAR(strip->rightArrow->color.a, 1.0f, 1e-6f) << "level 2 is open";
  w.Key(Key::RightArrow);
  w.Key(Key::RightArrow);
  ASSERT_EQ(MenuWorld::Focused(), "Level 3");
  EXPECT_NEAR(strip->leftArrow->color.a, 1.0f, 1e-6f);
  EXPECT_NEAR(strip->rightArrow->color.a, 0.3f, 1e-6f) << "level 4 is shut";
}

// The mouse on the strip: positions of a button's middle on the screen.
Vector2 ScreenMiddle(int level) {
  Vector3 corners[4];
  Button(level)->GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void Click(MenuWorld& w, Vector2 at, Vector2 releaseAt) {
  Mouse& mouse = InputSystem::Main().mouseDevice();
  mouse.SetPosition(at);
  w.Frames(1);
  mouse.SetButton(MouseButton::Left, true);
  w.Frames(1);
  mouse.SetPosition(releaseAt);
  w.Frames(1);
  mouse.SetButton(MouseButton::Left, false);
  w.Frames(1);
}

TEST(LevelStrip, AClickSelectsADoubleClickStartsADragSelectsNothing) {
  MenuWorld w;
  StandInLevels();
  OpenLevels(2);
  ToTheStrip(w);
  w.Seconds(2.0f);
  const Vector2 second = ScreenMiddle(2);
  Click(w, second, second + Vector2(60, 0));  // a drag
  EXPECT_NE(MenuWorld::strip()->lastSelected.get(), Button(2)->gameObject());
  w.Seconds(0.5f);
  const Vector2 third = ScreenMiddle(3);
  Click(w, third, third);  // shut: not selected
  EXPECT_NE(MenuWorld::strip()->lastSelected.get(), Button(3)->gameObject());
  w.Seconds(0.5f);
  const Vector2 again = ScreenMiddle(2);
  Click(w, again, again);
  EXPECT_EQ(MenuWorld::strip()->lastSelected.get(), Button(2)->gameObject());
  EXPECT_FALSE(MenuWorld::flights()->starRace) << "one click only selects";
  Click(w, again, again);
  EXPECT_TRUE(MenuWorld::flights()->starRace) << "the second within 0.25 s starts";
  w.Seconds(2.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

// A click finds its button by the interface's own hit test, as the player sees the screen: a
// click on a level's picture selects its button, and one on an element laid over the strip
// selects nothing under it.
TEST(LevelStrip, AClickSelectsOnlyTheButtonOnTopUnderThePointer) {
  MenuWorld w;
  StandInLevels();
  OpenLevels(2);
  ToTheStrip(w);
  w.Seconds(2.0f);
  GameObject* cover = ui::layout::Cover("Overlay", MenuWorld::Find("Canvas/LevelsCanvas"));
  ui::layout::Fill(cover, Color(0, 0, 0, 0.5f));
  const Vector2 second = ScreenMiddle(2);
  Click(w, second, second);
  EXPECT_NE(MenuWorld::strip()->lastSelected.get(), Button(2)->gameObject())
      << "the element over the strip takes the click";
  cover->SetActive(false);
  w.Seconds(0.5f);
  Click(w, second, second);
  EXPECT_EQ(MenuWorld::strip()->lastSelected.get(), Button(2)->gameObject());
}

TEST(LevelStrip, ATapSelectsAnOpenLevelButNeverStartsIt) {
  MenuWorld w;
  StandInLevels();
  OpenLevels(2);
  InputSystem::Main().SetTouchscreenPresent(true);
  ToTheStrip(w);
  w.Seconds(2.0f);
  Touchscreen& screen = InputSystem::Main().touchscreenDevice();
  for (int tap = 0; tap < 2; ++tap) {
    const int finger = screen.BeginTouch(ScreenMiddle(2));
    w.Frames(1);
    screen.EndTouch(finger);
    w.Frames(2);
  }
  EXPECT_EQ(MenuWorld::strip()->lastSelected.get(), Button(2)->gameObject());
  EXPECT_FALSE(MenuWorld::flights()->starRace);
  w.Seconds(2.5f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

}  // namespace
}  // namespace fw::game::testing
