// Checkpoints: driving through one banks its number with the gold and the star; a restart
// from it (the pause menu's or a results panel's Checkpoint button) reloads the level, spawns
// the car there with the banked gold and star, and fires again the event triggers before it;
// a full restart forgets it. The fixture level (tests/fixtures/levels/checkpoint.json) has a
// stack of crates let go at x 40, checkpoint 1 at x 80 and checkpoint 2 at x 160.
#include <gtest/gtest.h>

#include <vector>

#include "PauseWorld.h"
#include "ads/AdManager.h"
#include "level/CheckPointManager.h"
#include "level/CheckPointTrigger.h"
#include "level/CheckpointActivator.h"
#include "level/CoinCanvasText.h"
#include "mechanisms/EnableDisable.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

constexpr float kCheckpointX[] = {0.0f, 80.0f, 160.0f};

class CheckpointWorld : public PauseWorld {
 public:
  using PauseWorld::PauseWorld;

  void Start() {
    ASSERT_TRUE(LoadFixture("checkpoint"));
    Frames(5);
  }
  /// The car's body driven into checkpoint n's gate.
  void Pass(int n) {
    PlaceCar({kCheckpointX[n], 0.8f, 0.0f}, {10.0f, 0.0f, 0.0f});
    Frames(2);
  }
  void SetGold(int gold) {
    level()->coinCanvasText->score = gold;
    level()->coinCanvasText->coinCounter = gold;
  }
  /// The pause menu's Checkpoint button, and the reload it starts.
  void RestartFromCheckpoint() {
    Key(fw::Key::P);
    Seconds(0.3f);
    ui::Button* button = Button(level()->pauseMenu, "Card/CheckPoint");
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy())
        << "the pause menu offers the checkpoint";
    button->Press();
    Seconds(1.1f);
    ASSERT_FALSE(level()->resetScene) << "the level was loaded again";
    Frames(5);  // the checkpoint's seating and replay
  }
  bool FlagGreen(int n) const {
    Transform* flag =
        GameObject::Find("Track")->transform()->Find("cp" + std::to_string(n) + "/Flag");
    EXPECT_NE(flag, nullptr);
    return flag && flag->Find("Green")->gameObject()->activeSelf() &&
           !flag->Find("Red")->gameObject()->activeSelf();
  }
  /// The crates of the event trigger before checkpoint 1.
  std::vector<Rigidbody*> Crates() const {
    std::vector<Rigidbody*> crates;
    auto* trigger = GameObject::Find("crates trigger")->GetComponent<EnableDisable>();
    for (const Ref<Rigidbody>& crate : trigger->rigidbodyActivator)
      crates.push_back(crate.get());
    return crates;
  }
  int CratesLetGo() const {
    int free = 0;
    for (Rigidbody* crate : Crates())
      free += crate->isKinematic() ? 0 : 1;
    return free;
  }
};

TEST(Checkpoint, ARestartFromItBringsBackTheGoldAndTheStarBankedThere) {
  CheckpointWorld w;
  w.Start();
  w.SetGold(50);
  w.level()->starReward = true;
  w.Pass(2);
  EXPECT_EQ(CheckPointManager::checkPointNumber, 2);
  EXPECT_TRUE(w.FlagGreen(2)) << "the flag turns green as the car passes";
  w.SetGold(80);  // gold after the checkpoint is not banked

  w.RestartFromCheckpoint();
  EXPECT_NEAR(w.carRoot()->position().x, kCheckpointX[2], 0.5f) << "the car stands at 2";
  EXPECT_EQ(w.level()->coinCanvasText->score, 50);
  EXPECT_EQ(w.level()->coinCanvasText->text->text(), "50");
  EXPECT_TRUE(w.level()->starReward);
  EXPECT_TRUE(w.level()->starCoin->activeSelf()) << "the star icon is lit";
  EXPECT_TRUE(w.FlagGreen(2));
  EXPECT_FALSE(w.FlagGreen(1)) << "only the checkpoint restarted from shows taken";
  EXPECT_EQ(CheckPointManager::goldCount, 50) << "the restart keeps the banked state";
}

TEST(Checkpoint, EachGateBanksOncePerAttemptAndTheLastOneDrivenThroughIsCurrent) {
  CheckpointWorld w;
  w.Start();
  struct Step {
    int gate, gold, number, banked;
  };
  const Step steps[] = {
      {2, 10, 2, 10},  // checkpoint 2 first, by a jump past 1
      {2, 30, 2, 10},  // through 2 again: banked once
      {1, 40, 1, 40},  // back through 1: it is current again, with the gold of now
      {2, 60, 1, 40},  // 2 has fired in this attempt and stays quiet
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "through " << s.gate << " with " << s.gold);
    w.SetGold(s.gold);
    w.Pass(s.gate);
    EXPECT_EQ(CheckPointManager::checkPointNumber, s.number);
    EXPECT_EQ(CheckPointManager::goldCount, s.banked);
  }
}

TEST(Checkpoint, TheCarStartingInItsCheckpointsGateBanksNothingNew) {
  CheckpointWorld w;
  w.Start();
  w.SetGold(20);
  w.Pass(1);
  w.RestartFromCheckpoint();
  w.SetGold(35);
  w.Pass(1);  // the spawn pose is in the gate: the body is there as the level starts
  EXPECT_EQ(CheckPointManager::goldCount, 20);
}

TEST(Checkpoint, AFullRestartForgetsItAndThePanelOffersNoCheckpoint) {
  CheckpointWorld w;
  w.Start();
  w.SetGold(25);
  w.Pass(1);
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  Ref<GameObject> lose = w.level()->gameoverUI;
  EXPECT_TRUE(w.Button(lose, "Card/CheckPointGroup/CheckPointLose")->gameObject()->activeSelf());
  EXPECT_FALSE(w.level()->RestartLose->activeSelf()) << "the small restart stands in for it";
  EXPECT_EQ(w.Focused(), "CheckPointLose");

  w.Button(lose, "Card/RestartLoseSmall")->Press();
  w.Seconds(1.1f);
  w.Frames(2);
  EXPECT_EQ(CheckPointManager::checkPointNumber, 0);
  EXPECT_EQ(CheckPointManager::goldCount, 0);
  EXPECT_NEAR(w.carRoot()->position().x, 0.0f, 0.5f) << "the car is back at the start";
  EXPECT_EQ(w.level()->coinCanvasText->score, 0);
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  lose = w.level()->gameoverUI;
  EXPECT_TRUE(w.level()->RestartLose->activeSelf());
  EXPECT_FALSE(w.Button(lose, "Card/CheckPointGroup/CheckPointLose")->gameObject()->activeSelf());
  EXPECT_EQ(w.Focused(), "RestartLose");
}

struct Offer {
  const char* name;
  bool advertising;
  bool freeRevive;
  bool checkpointLayout;
};

class CheckpointPanels : public ::testing::TestWithParam<Offer> {};

// The win panel as the game-over one: with advertising off a reached checkpoint is always
// offered; with it on, only while the free revive lasts (no advertisement is ever ready here).
TEST_P(CheckpointPanels, OfferTheCheckpointWhenARestartFromItCanBePaidFor) {
  const Offer& c = GetParam();
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "win panel" : "game-over panel");
    CheckpointWorld w;
    w.Start();
    w.Pass(1);
    AdManager::advertisingEnabled = c.advertising;
    AdManager::isFreeReviveAvailable = c.freeRevive;
    Ref<GameObject> panel = won ? w.level()->winUI : w.level()->gameoverUI;
    panel->SetActive(true);
    w.Frames(1);
    const std::string button = won ? "CheckPointWin" : "CheckPointLose";
    EXPECT_EQ(w.Button(panel, "Card/CheckPointGroup/" + button)->gameObject()->activeSelf(),
              c.checkpointLayout);
    const Ref<GameObject> restart = won ? w.level()->RestartWin : w.level()->RestartLose;
    EXPECT_EQ(restart->activeSelf(), !c.checkpointLayout);
    AdManager::advertisingEnabled = false;
  }
}

INSTANTIATE_TEST_SUITE_P(Advertising, CheckpointPanels,
                         ::testing::Values(Offer{"Off", false, false, true},
                                           Offer{"OnWithTheFreeRevive", true, true, true},
                                           Offer{"OnWithNothingToPayWith", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Checkpoint, ARestartFromItLetsGoAgainThePropsTheCarHadLetGoBeforeIt) {
  // The starter car at full throttle from the start, as a player holding W drives it.
  CheckpointWorld w("Diziveru");
  w.Start();
  EXPECT_EQ(w.CratesLetGo(), 0);
  InputSystem::Main().keyboardDevice().SetKey(fw::Key::W, true);
  w.RunUntil([] { return CheckPointManager::checkPointNumber == 1; }, 20.0f);
  InputSystem::Main().keyboardDevice().SetKey(fw::Key::W, false);
  ASSERT_EQ(CheckPointManager::checkPointNumber, 1) << "the car reached checkpoint 1";
  const int crates = static_cast<int>(w.Crates().size());
  ASSERT_GT(crates, 0);
  EXPECT_EQ(w.CratesLetGo(), crates) << "the car let the crates go on its way";

  w.RestartFromCheckpoint();
  EXPECT_NEAR(w.carRoot()->position().x, kCheckpointX[1], 0.5f);
  EXPECT_EQ(w.CratesLetGo(), crates) << "let go again, with the car nowhere near them";
  auto* start = GameObject::Find("cp1")->GetComponent<CheckpointActivator>();
  EXPECT_EQ(start->_enableDisable.size(), 1u) << "the one event trigger before checkpoint 1";

  // From the start nothing is replayed: the crates stand until the car comes.
  w.level()->gameoverUI->SetActive(true);
  w.Frames(1);
  w.Button(w.level()->gameoverUI, "Card/RestartLoseSmall")->Press();
  w.Seconds(1.1f);
  w.Seconds(1.0f);
  EXPECT_EQ(CheckPointManager::checkPointNumber, 0);
  EXPECT_EQ(w.CratesLetGo(), 0);
}

}  // namespace
}  // namespace fw::game::testing
