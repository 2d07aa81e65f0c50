// The window's focus and minimise events as the application's focus and pause, as every
// behaviour hears them.

#include "platform/app/WindowEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ApplicationEvents.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputSystem.h"

namespace fw {
namespace {

// Shared by every Listener, so it records the order between objects as well as the calls
// themselves. Entries look like "a:blur".
std::vector<std::string> g_heard;

class Listener : public Behaviour {
 public:
  // Lets a test change the world in the middle of a delivery. It runs after this listener has
  // logged its own blur.
  std::function<void()> onFocusLost;
  void OnApplicationFocus(bool focus) override {
    g_heard.push_back(name() + (focus ? ":focus" : ":blur"));
    if (!focus && onFocusLost) onFocusLost();
  }
  void OnApplicationPause(bool paused) override {
    g_heard.push_back(name() + (paused ? ":pause" : ":resume"));
  }
};

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override { g_heard.clear(); }
  Listener* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Listener>();
  }
  TestWorld world;
};

TEST_F(WindowEvents, EachChangeReachesTheLiveBehavioursOnce) {
  Make("a");
  // One listener is disabled and the next sits on an inactive object; neither name may appear in
  // any expected list below.
  Make("off")->SetEnabled(false);
  Make("hidden")->gameObject()->SetActive(false);
  Make("b");
  world.Tick();

  struct Case {
    SDL_Event event;
    std::vector<std::string> heard;
    bool focus, paused;
  };
  // The rows run in order against the same application state, so each one depends on those before
  // it. For example, the second FOCUS_LOST is silent only because the first already took the focus
  // away. Focus and pause are tracked apart: going to the background at row seven pauses the
  // application while focus stays true.
  const std::vector<Case> cases = {
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {"a:blur", "b:blur"}, false, false},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {}, false, false},  // no change, no news
      {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {"a:pause", "b:pause"}, false, true},
      {WindowEvent(SDL_WINDOWEVENT_RESTORED), {"a:resume", "b:resume"}, false, false},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {"a:focus", "b:focus"}, true, false},
      {WindowEvent(SDL_WINDOWEVENT_MOVED), {}, true, false},
      {AppEvent(SDL_APP_WILLENTERBACKGROUND), {"a:pause", "b:pause"}, true, true},
      {AppEvent(SDL_APP_DIDENTERFOREGROUND), {"a:resume", "b:resume"}, true, false},
      {WindowEvent(SDL_WINDOWEVENT_HIDDEN), {"a:pause", "b:pause"}, true, true},
      {WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), {"a:resume", "b:resume"}, true, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // Cleared for each row so that an event which should be silent is compared with an empty list.
    g_heard.clear();
    HandleWindowEvent(cases[i].event);
    EXPECT_EQ(g_heard, cases[i].heard);
    EXPECT_EQ(ApplicationEvents::hasFocus(), cases[i].focus);
    EXPECT_EQ(ApplicationEvents::paused(), cases[i].paused);
  }
}

// The menu is created first but is inactive when the focus goes. The game's handler activates it
// during the delivery, and it must still not receive that same blur.
TEST_F(WindowEvents, ABehaviourWokenByTheNewsDoesNotHearItToo) {
  Listener* menu = Make("menu");
  menu->gameObject()->SetActive(false);
  Make("game")->onFocusLost = [menu] { menu->gameObject()->SetActive(true); };
  world.Tick();
  HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(g_heard, std::vector<std::string>{"game:blur"});
  g_heard.clear();
  HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  // Now active, the menu hears the next change, and ahead of the game, which was created after it.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"menu:focus", "game:focus"}));
}

TEST_F(WindowEvents, AReplayHearsNothingOfTheLiveWindow) {
  Make("game");
  world.Tick();
  auto recording = std::make_shared<InputRecording>();
  // Playback needs frames left to play. No tick follows StartPlayback, so it is still running when
  // the window events arrive.
  recording->frames.resize(3);
  InputSystem::Main().StartPlayback(recording);
  ASSERT_TRUE(InputSystem::Main().playingBack());
  HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(g_heard.empty());
  // The stored state must hold still too, not just the callbacks: focus remains true and paused
  // false, as they were before the two events.
  EXPECT_TRUE(ApplicationEvents::hasFocus());
  EXPECT_FALSE(ApplicationEvents::paused());
}

}  // namespace
}  // namespace fw
