#pragma once
// One frame of the engine, in a fixed order of phases. Engine modules hook their work into
// the phases (the object system its lifecycle calls, physics its world step, input its poll,
// the renderer its drawing); the loop itself only keeps the clock and the order.
//
//   StartPending     components created or enabled since the last frame run their
//                    before-first-frame routine
//   PollInput        devices are read
//   per physics step while the accumulated scaled time holds one:
//     PhysicsBehaviours  every behaviour's physics-step routine
//     PhysicsWorld       the physics world steps
//     PhysicsCallbacks   trigger and contact callbacks
//     PhysicsWaits       routines waiting for the physics step
//   Update           every frame routine
//   Waits            waiting routines resumed
//   Animation        animation controllers advance
//   LateUpdate       every after-frame routine
//   DestroyPending   objects destroyed this frame are removed
//   Draw             drawing
//   SceneLoad        a scene load asked for during the frame happens

#include <array>
#include <functional>
#include <vector>

namespace fw {

enum class FramePhase {
  StartPending,
  PollInput,
  PhysicsBehaviours,
  PhysicsWorld,
  PhysicsCallbacks,
  PhysicsWaits,
  Update,
  Waits,
  Animation,
  LateUpdate,
  DestroyPending,
  Draw,
  SceneLoad,
  Count
};

class FrameLoop {
 public:
  using Hook = std::function<void()>;

  /// The loop of the running application (one per process).
  static FrameLoop& Main();

  /// Adds work to a phase; hooks of one phase run in the order they were added.
  /// Returns a handle for Remove.
  int Add(FramePhase phase, Hook hook);
  void Remove(int handle);
  /// Removes every hook (tests and shutdown).
  void Clear();

  /// Runs one frame whose real length is realDeltaSeconds (capped at Time::kMaximumDeltaTime).
  /// A frame longer than kMaxLogicalFrame runs as that many equal logical frames as it takes
  /// (each with every phase, Time::frameCount counting them), drawn only at the last.
  void Tick(double realDeltaSeconds);

  /// The longest logical frame: a slow frame is split into frames no longer than this.
  static constexpr double kMaxLogicalFrame = 1.0 / 30.0;

  /// Physics steps that ran in the last Tick.
  int stepsLastFrame() const { return stepsLastFrame_; }

  /// With profiling on, the loop adds up the processor time each phase takes (benchmarks and
  /// the developer read-outs use it; nothing in game logic does).
  void SetProfiling(bool on) { profiling_ = on; }
  /// Seconds spent in a phase since profiling began or the last ResetProfile.
  double phaseSeconds(FramePhase phase) const { return phaseSeconds_[static_cast<size_t>(phase)]; }
  /// The processor seconds of several phases together, and of every phase.
  double phaseSeconds(std::initializer_list<FramePhase> phases) const {
    double total = 0.0;
    for (FramePhase p : phases)
      total += phaseSeconds(p);
    return total;
  }
  double totalSeconds() const {
    double total = 0.0;
    for (double s : phaseSeconds_)
      total += s;
    return total;
  }
  /// The physics steps' share: their routines, the world step, the reports and the waits.
  double physicsSeconds() const {
    return phaseSeconds(FramePhase::PhysicsBehaviours) + phaseSeconds(FramePhase::PhysicsWorld) +
           phaseSeconds(FramePhase::PhysicsCallbacks) + phaseSeconds(FramePhase::PhysicsWaits);
  }
  void ResetProfile() { phaseSeconds_.fill(0.0); }

 private:
  struct Entry {
    int handle;
    Hook hook;
  };
  void Run(FramePhase phase);
  void RunFrame(double realSeconds, bool draw);

  std::array<std::vector<Entry>, static_cast<size_t>(FramePhase::Count)> hooks_;
  int nextHandle_ = 1;
  double accumulator_ = 0.0;
  int stepsLastFrame_ = 0;
  bool profiling_ = false;
  std::array<double, static_cast<size_t>(FramePhase::Count)> phaseSeconds_{};
};

}  // namespace fw
