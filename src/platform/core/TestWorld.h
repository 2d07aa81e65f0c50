#pragma once
// A fresh, empty world for a test: the object system is reset, every engine static is put back
// to its start value (StaticResets.h: the clock, the random generator, the physics settings,
// the input system, the preference store, ...), the object system is hooked into
// FrameLoop::Main(), and an empty active scene named "Test" is loaded. Tick advances one frame
// through the real frame loop; the destructor destroys everything (running the destroy
// routines), clears the loop and resets the statics again, so tests do not leak objects, hooks
// or settings into each other.
//
//   TEST(Door, OpensAfterHalfASecond) {
//     TestWorld world;
//     auto* door = GameObject::Create("Door")->AddComponent<Door>();
//     world.RunSeconds(0.5);
//     EXPECT_TRUE(door->open);
//   }
//
// Modules with their own frame work (physics, animation) hook it into world.loop() after the
// world is made, and can add their own clean-up with AddTeardown. The game's test world adds
// the game's statics with ResetAlongWith.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticResets.h"

namespace fw {

class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit TestWorld(std::string sceneName = "Test");
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  /// One frame of real length dt (scaled by the time scale for game time).
  void Tick(double dt = kFrame);
  /// Several frames of the same length.
  void Run(int frames, double dt = kFrame);
  /// Frames of length dt until at least this much real time has passed.
  void RunSeconds(double seconds, double dt = kFrame);

  FrameLoop& loop() { return FrameLoop::Main(); }
  Scene scene() const;
  /// Runs at teardown before the objects are destroyed, in reverse order of adding.
  void AddTeardown(std::function<void()> fn) { teardown_.push_back(std::move(fn)); }
  /// Runs `reset` now, and again with the engine's resets when the world ends (after its
  /// objects are gone): for statics above the engine, which StaticResets cannot reach.
  void ResetAlongWith(StaticResets::Reset reset);

 private:
  void ResetStatics();

  std::vector<std::function<void()>> teardown_;
  std::vector<StaticResets::Reset> resets_;
};

}  // namespace fw
