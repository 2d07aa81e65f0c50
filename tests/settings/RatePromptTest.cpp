// The rate prompt on the platform manager's object: offered at most once per 600 s of game
// time, never after "rm", sliding in while the game is paused, each answer doing its part,
// and the menu's buttons ignoring presses while it is up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menu/MenuWorld.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/RatePrompt.h"
#include "game/GameTestWorld.h"
#include "menu/PlatformManagerObject.h"
#include "platform/app/OpenUrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw::game {
namespace {

class Prompt : public ::testing::Test {
 protected:
  // The prompt is reached through the platform manager's shared instance, after a tick has let the
  // new object start. Pages are recorded instead of opened, and the opener reports success.
  Prompt() {
    BuildPlatformManagerObject(true);
    world.Tick();
    prompt = PlatformManager::I->ratePrompt.get();
    SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The opener is global and captures this fixture, so it must be reset when the world is torn
    // down, or a later test could call into a destroyed object.
    world.AddTeardown([] { SetUrlOpenerForTests(nullptr); });
  }
  bool Shown() const { return prompt->gameObject()->activeSelf(); }
  // Offers the prompt and answers Later once it is in.
  void OfferAndPutOff() {
    // Half a second is enough for the slide in either direction. The second wait matters because
    // the window's object is only expected to be inactive once it has slid out.
    prompt->ShowWindow();
    world.RunSeconds(0.5);
    prompt->ButtonRateMeLater();
    world.RunSeconds(0.5);
  }
  GameTestWorld world;
  RatePrompt* prompt = nullptr;
  std::vector<std::string> opened;
};

// The offer and its answer take 1 s, so the second offer comes at 591 s and is refused, and the
// third at 602 s is accepted. The third also shows that a refused offer does not restart the 600
// s, since it comes only 11 s after one.
TEST_F(Prompt, OfferedAtMostOncePerTenMinutesOfGameTime) {
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(Shown()) << "hidden until offered";
  OfferAndPutOff();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Prefs::HasKey("rm")) << "Later leaves the question open";
  world.RunSeconds(590.0, 0.5);
  prompt->ShowWindow();
  EXPECT_FALSE(Shown()) << "a second offer within 600 s";
  world.RunSeconds(11.0, 0.5);
  prompt->ShowWindow();
  EXPECT_TRUE(Shown()) << "back after 600 s";
}

TEST_F(Prompt, RateNowAndNeverEndTheOffersForThisProfile) {
  struct Case {
    const char* answer;
    void (RatePrompt::*button)();
    size_t pagesOpened;
  };
  const Case cases[] = {{"never", &RatePrompt::ButtonRateMeNever, 0},
                        {"rate now", &RatePrompt::ButtonRateMeNow, 1}};
  for (const Case& c : cases) {
    Prefs::DeleteKey("rm");
    opened.clear();
    // A last showing at -1000 is more than 600 s ago at any clock reading from zero up, so the
    // interval cannot block the offer. It is set again before the second offer, which leaves the
    // stored answer as the only reason to refuse.
    prompt->lastRateMeWindowsShowed = -1000.0;
    prompt->ShowWindow();
    world.RunSeconds(0.5);
    (prompt->*c.button)();
    world.RunSeconds(0.5);
    EXPECT_FALSE(Shown()) << c.answer;
    EXPECT_EQ(Prefs::GetInt("rm"), 1) << c.answer;
    EXPECT_EQ(opened.size(), c.pagesOpened) << c.answer;
    prompt->lastRateMeWindowsShowed = -1000.0;
    prompt->ShowWindow();
    EXPECT_FALSE(Shown()) << "never again after " << c.answer;
  }
  // The list is emptied at the start of each case, so this reads the page opened by the last one.
  // "Rate now" must stay last in the table, or the list would be empty here.
  EXPECT_EQ(opened.front(), RatePrompt::kRatePage);
}

// With the time scale at zero the slide can only advance on unscaled time. The first position and
// the clear background are read before any frame runs, so they are the values ShowWindow itself
// sets; half a second later the window is at 0 and the background at half opacity.
TEST_F(Prompt, SlidesInWhileTheGameIsPaused) {
  Time::SetTimeScale(0.0f);
  prompt->ShowWindow();
  ASSERT_TRUE(Shown());
  const float hidden = prompt->windowRect_RateMe->anchoredPosition().y;
  EXPECT_EQ(hidden, RatePrompt::kHiddenOffset);
  EXPECT_EQ(prompt->bg->color.a, 0.0f);
  world.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(prompt->timer, 1.0f);
  EXPECT_FALSE(prompt->isAnimating);
  EXPECT_NEAR(prompt->windowRect_RateMe->anchoredPosition().y, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(prompt->bg->color.a, 0.5f);
}

// The handlers are invoked directly, without a pointer, so the prompt merely covering the button
// would not stop them: the menu's own logic has to refuse.
TEST(RatePromptInTheMenu, WhileItIsUpTheMainMenusStartDoesNothing) {
  testing::MenuWorld w;
  w.OpenMenuAndEnter();
  ASSERT_EQ(testing::MenuWorld::Focused(), "Play");
  RatePrompt* prompt = PlatformManager::I->ratePrompt.get();
  ASSERT_NE(prompt, nullptr);
  prompt->ShowWindow();
  w.Seconds(0.5f);
  testing::MenuWorld::Find("Canvas/MainCanvas/MainMenu/Body/Column/Play")
      ->GetComponent<ui::Button>()
      ->onClick.Invoke();
  // A full second gives a wrongly started flight time to move the camera away from its anchor.
  w.Seconds(1.0f);
  EXPECT_FALSE(GameObject::FindObjectOfType<MainMenuButtonsLogic>()->inProgress);
  EXPECT_LT(testing::MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f) << "no flight to the stand";
  prompt->ButtonRateMeLater();
  w.Seconds(0.5f);
  testing::MenuWorld::Find("Canvas/MainCanvas/MainMenu/Body/Column/Play")
      ->GetComponent<ui::Button>()
      ->onClick.Invoke();
  EXPECT_TRUE(GameObject::FindObjectOfType<MainMenuButtonsLogic>()->inProgress)
      << "with the prompt gone it starts";
}

}  // namespace
}  // namespace fw::game
