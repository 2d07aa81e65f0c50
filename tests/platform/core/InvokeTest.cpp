// Delayed calls of named operations.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"

namespace fw {
namespace {

// Drawn frames of the test; a frame of 0.1 s runs as several logical frames.
int64_t gTick = 0;

// Notes the drawn frame of each ring. Reflect ties the string "Ring" to the method, which is how
// Invoke can find it by name.
class Bell : public Behaviour {
 public:
  std::vector<int64_t> rungAt;  // drawn frames
  void Ring() { rungAt.push_back(gTick); }
  static void Reflect(TypeBuilder<Bell>& t) { t.Operation("Ring", &Bell::Ring); }
};

TEST(Invoke, CallsTheNamedOperationAfterItsDelayInGameTime) {
  RegisterType<Bell>();
  struct Case {
    const char* name;
    std::function<void(Bell&)> setup;     // before the first frame
    std::function<void(Bell&)> atFrame2;  // between frames 2 and 3
    float timeScale;
    std::vector<int64_t> expected;
  };
  // Frames of 0.1 s; a 0.25 s delay is reached in frame 3.
  const Case cases[] = {
      {"after the delay", [](Bell& b) { b.Invoke("Ring", 0.25f); }, nullptr, 1.0f, {3}},
      {"in game time", [](Bell& b) { b.Invoke("Ring", 0.25f); }, nullptr, 0.5f, {5}},
      {"not while paused", [](Bell& b) { b.Invoke("Ring", 0.25f); }, nullptr, 0.0f, {}},
      {"not after the behaviour is destroyed",
       [](Bell& b) { b.Invoke("Ring", 0.25f); },
       [](Bell& b) { DestroyImmediate(&b); },
       1.0f,
       {}},
      {"still when disabled and inactive",
       [](Bell& b) { b.Invoke("Ring", 0.25f); },
       [](Bell& b) {
         b.SetEnabled(false);
         b.gameObject()->SetActive(false);
       },
       1.0f,
       {3}},
      {"not once cancelled",
       [](Bell& b) { b.Invoke("Ring", 0.25f); },
       [](Bell& b) { b.CancelInvoke("Ring"); },
       1.0f,
       {}},
      {"repeating until cancelled",
       [](Bell& b) { b.InvokeRepeating("Ring", 0.1f, 0.2f); },
       nullptr,
       1.0f,
       {1, 3, 5, 7, 9}},
      {"an unknown operation never", [](Bell& b) { b.Invoke("Rign", 0.1f); }, nullptr, 1.0f, {}},
  };
  // With 0.1 s frames at scale 0.5, game time grows by 0.05 s a frame, so 0.25 s is reached in
  // frame 5. The repeating case is due at 0.1, 0.3, 0.5, 0.7 and 0.9 s, which gives frames 1, 3,
  // 5, 7 and 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    Time::SetTimeScale(c.timeScale);
    Bell* bell = GameObject::Create("Bell")->AddComponent<Bell>();
    Ref<Bell> ref = bell;
    c.setup(*bell);
    // The last case asks for a misspelt name, so nothing is pending under "Ring".
    EXPECT_EQ(bell->IsInvoking("Ring"), c.name != std::string("an unknown operation never"));
    std::vector<int64_t> rung;
    for (int frame = 1; frame <= 10; ++frame) {
      // Set before the tick, because Ring reads it while the tick runs.
      gTick = frame;
      world.Tick(0.1);
      // Game time is 0.2 s here at full speed, so the 0.25 s call is still pending when the case
      // interferes.
      if (frame == 2 && c.atFrame2) c.atFrame2(*bell);
      // One case destroys the bell, after which the raw pointer must not be used. The handle then
      // reads null and the last copy of the list is kept for the check.
      if (ref) rung = ref->rungAt;
    }
    EXPECT_EQ(rung, c.expected);
  }
}

TEST(Invoke, IsInvokingUntilTheCallFires) {
  RegisterType<Bell>();
  TestWorld world;
  Bell* bell = GameObject::Create("Bell")->AddComponent<Bell>();
  // Due between the ends of frames 1 (0.1 s) and 2 (0.2 s), so it is pending after the first and
  // gone after the second.
  bell->Invoke("Ring", 0.15f);
  gTick = 1;
  world.Tick(0.1);
  EXPECT_TRUE(bell->IsInvoking());
  gTick = 2;
  world.Tick(0.1);
  EXPECT_FALSE(bell->IsInvoking());
  EXPECT_EQ(bell->rungAt, (std::vector<int64_t>{2}));
}

}  // namespace
}  // namespace fw
