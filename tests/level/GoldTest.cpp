// Gold, coins, the star and the reward panels, in levels loaded as the game loads them, with
// the stand-in car flown through the coins (no gravity, no drag).
#include <gtest/gtest.h>

#include <string>

#include "../platform/prefs/LogCapture.h"
#include "LevelWorld.h"
#include "bootstrap/ProfileKeys.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/InGamePause.h"
#include "level/RevardCoins.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

// Checks how gold reaches the saved purse. The tests load a short level, put the score, the star
// or the checkpoint statics in the state they need, then run frames and compare the purse in Prefs
// with a worked total. A win or game-over panel pays after it is set active, so a frame is run
// between opening it and reading the purse. The later tests follow the gold before that point,
// from a touched coin through its flight to the score and the counter's figure.
constexpr std::string_view kRoad = R"({"type": "road", "id": "road", "x": -10, "length": 300})";

// The extra pieces are spliced in straight after the road, so a non-empty extra must begin with a
// comma.
std::string Level(std::string_view extra = "") {
  return LevelText(std::string(kRoad) + std::string(extra));
}

// Reads the saved purse, not the level's score. The expected totals count from an empty purse.
int Gold() {
  return Prefs::GetInt(ProfileKeys::kCoins.name);
}

RevardCoins* WinReward(LevelWorld& w) {
  return w.level()->winUI->GetComponent<RevardCoins>();
}

// A missing text gives "(none)", so a comparison fails with a readable message; std::stoi would
// throw on it.
std::string TextOf(const Ref<ui::Text>& text) {
  return text ? std::string(text->text()) : std::string("(none)");
}

// Sends the stand-in car along the road at a set speed, level with the coins' line.
void Fly(LevelWorld& w, float from, float speed) {
  // Without gravity and drag the car keeps its height and speed, so its x is from + speed * t, and
  // the waits in the tests are worked out from that.
  w.body()->SetUseGravity(false);
  w.body()->SetDrag(0);
  w.PlaceCar({from, 1.2f, 0}, {speed, 0, 0});
}

struct Win {
  int scene;
  int collected;
  bool star;
  int paid;  // collected + 200 + 40 k, + 300 + 80 k with the star
};

class WinReward_ : public ::testing::TestWithParam<Win> {};

// The score and the star are set directly, since the panel reads them when it opens; they must be
// in place before SetActive.
TEST_P(WinReward_, PaysGoldBonusAndStarAndMarksTheLevelWon) {
  const Win c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level(), "fixture.json", c.scene));
  w.Frames(1);
  w.level()->coinCanvasText->score = c.collected;
  w.level()->starReward = c.star;
  w.level()->winUI->SetActive(true);
  w.Frames(1);

  EXPECT_EQ(Gold(), c.paid);
  // The two keys count differently: winning scene 3 sets "lvl2" but "stars3".
  EXPECT_EQ(Prefs::GetInt(KeyName(ProfileKeys::kLevels, c.scene - 1)), 1);
  EXPECT_EQ(Prefs::GetInt(KeyName(ProfileKeys::kStars, c.scene)), c.star ? 1 : 0);
  EXPECT_EQ(Prefs::GetInt(ProfileKeys::kLevelSelected.name), c.scene) << "the menu moves on";
  EXPECT_FALSE(w.level()->controlsUI->activeSelf());
  // The panel shows the three amounts and their sum.
  RevardCoins* reward = WinReward(w);
  EXPECT_EQ(TextOf(reward->goldCollected), std::to_string(c.collected));
  EXPECT_EQ(TextOf(reward->levelComplete), std::to_string(200 + 40 * c.scene));
  EXPECT_EQ(TextOf(reward->star_bonus), std::to_string(c.star ? 300 + 80 * c.scene : 0));
  EXPECT_EQ(TextOf(reward->reward), std::to_string(c.paid));
}

// For Win{3, 57, true}: 57 collected, 200 + 120 for completion and 300 + 240 for the star make
// 917.
INSTANTIATE_TEST_SUITE_P(Levels, WinReward_,
                         ::testing::Values(Win{3, 57, true, 917}, Win{1, 0, true, 620},
                                           Win{1, 12, false, 252}, Win{50, 0, true, 6500}));

// Level 2 without the star pays 20 + 280 = 300. Doubling saves the second 300 at once, while the
// panel's figure climbs from 300 to 600 in about a second, so half a second in it should be near
// 450.
TEST(Gold, DoubleGoldPaysTheSumAgainAndCountsTheFigureUpToTwiceIt) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level(), "fixture.json", 2));
  w.Frames(1);
  w.level()->coinCanvasText->score = 20;
  w.level()->winUI->SetActive(true);
  w.Frames(1);
  ASSERT_EQ(Gold(), 300);
  RevardCoins* reward = WinReward(w);
  reward->DoubleGoldSucces();
  EXPECT_EQ(Gold(), 600);
  w.Seconds(0.5f);
  const int shown = std::stoi(TextOf(reward->reward));
  EXPECT_GT(shown, 400);
  EXPECT_LT(shown, 500);
  EXPECT_TRUE(reward->start->isPlaying());
  w.Seconds(0.6f);
  EXPECT_EQ(TextOf(reward->reward), "600");
  EXPECT_FALSE(reward->start->isPlaying());
}

TEST(Gold, AStarEarnedInAnEarlierWinIsGoneAndPaysNoBonusAgain) {
  LevelWorld w;
  const std::string text = Level(R"(, {"type": "star", "id": "star", "x": 30})");
  ASSERT_TRUE(w.Load(text, "fixture.json", 3));
  w.Frames(1);
  // The star is a Coins component too, told apart by isCoin being false.
  Coins* star = GameObject::FindObjectOfType<Coins>();
  ASSERT_TRUE(star);
  EXPECT_FALSE(star->isCoin);
  // From x 24 at 12 m/s the car's centre reaches the star at x 30 after 0.5 s, which leaves 0.7 s
  // for the flight to the icon.
  Fly(w, 24.0f, 12.0f);
  w.Seconds(1.2f);
  EXPECT_TRUE(w.level()->starReward) << "the star flew to its icon";
  EXPECT_TRUE(w.level()->starCoin->activeSelf());
  w.level()->coinCanvasText->score = 10;
  w.level()->winUI->SetActive(true);
  w.Frames(1);
  ASSERT_EQ(Gold(), 10 + 320 + 540);

  // The level again: the star is not offered, and the win pays the gold and completion only.
  ASSERT_TRUE(w.Load(text, "fixture.json", 3));
  w.Frames(1);
  EXPECT_FALSE(GameObject::FindObjectOfType<Coins>()) << "the earned star is hidden";
  EXPECT_FALSE(w.level()->starReward);
  w.level()->coinCanvasText->score = 10;
  w.level()->winUI->SetActive(true);
  w.Frames(1);
  // The purse is kept across the reload: 870 from the first win plus 330 now, without the 540 for
  // the star.
  EXPECT_EQ(Gold(), 870 + 10 + 320);
  EXPECT_EQ(Prefs::GetInt("stars3"), 1);
  EXPECT_EQ(Prefs::GetInt("lvl2"), 1);
}

TEST(Gold, ACheckpointRestartAfterTheStarLightsItsIconAndHidesThePickup) {
  LevelWorld w;
  // The statics outlive a level, and are set before Load so that the new level finds them as it
  // starts.
  CheckPointManager::checkPointNumber = 0;
  CheckPointManager::isStarPickedUp = true;
  ASSERT_TRUE(w.Load(Level(R"(, {"type": "star", "id": "star", "x": 30})"), "fixture.json", 4));
  w.Frames(1);
  EXPECT_TRUE(w.level()->starReward);
  EXPECT_TRUE(w.level()->starCoin->activeSelf());
  EXPECT_FALSE(GameObject::FindObjectOfType<Coins>());
}

TEST(Gold, DyingPaysTheGoldSinceTheCheckpointAndTheMenuPaysTheBankedRest) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level()));
  w.Frames(1);
  CheckPointManager::checkPointNumber = 1;
  // 50 of the 80 are banked at the checkpoint. The panel pays only the other 30, though it shows
  // all 80, and BackToMenu pays the 50.
  CheckPointManager::goldCount = 50;
  w.level()->coinCanvasText->score = 80;
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(TextOf(w.level()->gameoverUI->GetComponent<RevardCoins>()->goldCollected), "80");
  w.level()->inGamePause->BackToMenu();
  EXPECT_EQ(Gold(), 80);
}

TEST(Gold, TwoRewardPanelsCloseTogetherBothPayAndWarn) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level()));
  w.Frames(1);
  fw::testing::LogCapture log;
  w.level()->coinCanvasText->score = 5;
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  EXPECT_FALSE(log.Has(RevardCoins::kTooManySaves));
  // Opening the panel again pays the same 5 a second time, hence 10 in the purse; the warning
  // reports the repeat and does not block it.
  w.level()->gameoverUI->SetActive(false);
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  EXPECT_TRUE(log.Has(RevardCoins::kTooManySaves));
  EXPECT_EQ(Gold(), 10);
}

TEST(Gold, TheCounterCatchesUpAtAHundredASecondAndBounces) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level()));
  w.Frames(1);
  CoinCanvasText& counter = *w.level()->coinCanvasText;
  ASSERT_TRUE(counter.textAnimatorCoin);
  EXPECT_FALSE(counter.textAnimatorCoin->enabled());
  counter.score = 3;
  counter.isActive = true;
  w.Frames(2);  // 0.033 s: 3 gold is 0.03 s of counting
  EXPECT_EQ(TextOf(counter.text), "3");
  w.Frames(1);  // the frame after, it sees it is there
  EXPECT_FALSE(counter.isActive);
  EXPECT_TRUE(counter.textAnimatorCoin->enabled());
  // A bigger gap shows the figures on the way.
  counter.score = 103;
  // Counting goes on from the 3 already shown: half a second at 100 a second brings it to about
  // 53.
  counter.isActive = true;
  w.Seconds(0.5f);
  const int shown = std::stoi(TextOf(counter.text));
  EXPECT_GT(shown, 40);
  EXPECT_LT(shown, 70);
}

TEST(Gold, CoinsTouchedFlyIntoTheCounterAndPayTheirValue) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(
      Level(R"(, {"type": "coins", "id": "row", "x": 20, "count": 3, "spacing": 3, "value": 2})")));
  w.Frames(1);
  ASSERT_EQ(GameObject::FindObjectsOfType<Coins>().size(), 3u);
  Fly(w, 14.0f, 10.0f);
  // The car is then at x 21.5. The first coin was taken with the car at x 19, so the second, 3 m
  // on, is not due until 0.8 s.
  w.Seconds(0.75f);  // the first is taken at 0.5 s
  std::vector<Coins*> coins = GameObject::FindObjectsOfType<Coins>();
  ASSERT_FALSE(coins.empty());
  Coins* first = coins.front();
  EXPECT_TRUE(first->isPicked);
  EXPECT_EQ(first->transform()->parent(), w.level()->mainCamera->transform())
      << "it flies in the camera's view";
  EXPECT_LT(first->transform()->localScale().x, 1.0f) << "shrinking on the way";
  w.Seconds(1.5f);
  EXPECT_TRUE(GameObject::FindObjectsOfType<Coins>().empty()) << "every coin arrived";
  // Three coins worth 2 each.
  EXPECT_EQ(w.level()->coinCanvasText->score, 6);
}

TEST(Gold, ACoinInFlightStandsStillDuringAPauseAndArrivesAfterIt) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(Level(R"(, {"type": "coins", "id": "one", "x": 20, "count": 1})")));
  w.Frames(1);
  Coins* coin = GameObject::FindObjectOfType<Coins>();
  ASSERT_TRUE(coin);
  // Picked up directly, so the test does not depend on the car reaching the coin.
  coin->PickUp();
  w.Seconds(0.2f);
  ASSERT_TRUE(coin->isActive);
  w.level()->inGamePause->Paused();
  const float timer = coin->timer;
  const Vector3 at = coin->transform()->localPosition();
  // Longer than the rest of the flight, which takes under 0.5 s after Resume, so a coin that
  // ignored the pause would have arrived and scored by now.
  w.Seconds(1.0f);
  EXPECT_EQ(coin->timer, timer);
  EXPECT_EQ(coin->transform()->localPosition(), at);
  EXPECT_EQ(w.level()->coinCanvasText->score, 0);
  w.level()->inGamePause->Resume();
  w.Seconds(0.5f);
  EXPECT_EQ(w.level()->coinCanvasText->score, 1);
}

}  // namespace
}  // namespace fw::game::testing
