#pragma once
// Waiting routines: C++20 coroutines that belong to a behaviour and wait for frames, game
// seconds, real seconds, physics steps or a condition. A routine is a member function that
// returns Routine and co_awaits one of the waits below; Behaviour::StartRoutine runs it at once
// up to its first wait.
//
//   Routine Door::Open() {
//     co_await WaitForSeconds{0.5f};
//     animator->SetTrigger("Open");
//     co_await WaitUntil{[this] { return closed; }};
//   }
//   StartRoutine(Open());
//
// House rules (g++ 12 miscompiles some capturing lambda coroutines): a routine is a member
// function or takes its data as parameters, never a capturing lambda coroutine; co_await only
// as a whole statement. A capturing lambda as the WaitUntil condition is fine: it is not a
// coroutine.
//
// A routine may co_await another Routine: the inner one runs to its end, then the outer one
// goes on. Stopping the outer one stops both.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace fw {

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;  // shared by a routine and the ones it awaits
    std::coroutine_handle<> continuation;   // the routine awaiting this one, if any
    bool failed = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  /// A routine that was never started (or was awaited and is done) is freed here.
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  /// Hands the coroutine frame over (StartRoutine takes ownership this way).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

/// Names a started routine; returned by StartRoutine and passed to StopRoutine. An empty handle
/// (the routine could not start) is false.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// The waits register the suspended routine with the scheduler (Routine.cpp).
void WaitNextFrame(Routine::Handle h);
void WaitGameSeconds(Routine::Handle h, float seconds);
void WaitRealSeconds(Routine::Handle h, float seconds);
void WaitPhysicsStep(Routine::Handle h);
void WaitCondition(Routine::Handle h, std::function<bool()> condition);

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the waiting-routine phase of the next frame.
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const { detail::WaitNextFrame(h); }
};

/// Resumes in the first frame whose game (scaled) time reaches now + seconds; never while the
/// time scale is 0.
struct WaitForSeconds : detail::WaitBase {
  float seconds = 0.0f;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const { detail::WaitGameSeconds(h, seconds); }
};

/// Resumes in the first frame whose real time reaches now + seconds, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
  float seconds = 0.0f;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const { detail::WaitRealSeconds(h, seconds); }
};

/// Resumes after the callbacks of the next physics step.
struct NextPhysicsStep : detail::WaitBase {
  void await_suspend(Routine::Handle h) const { detail::WaitPhysicsStep(h); }
};

/// Resumes in the waiting-routine phase of the first frame in which condition() is true,
/// checked once per frame from the frame it was awaited in.
struct WaitUntil : detail::WaitBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void await_suspend(Routine::Handle h) { detail::WaitCondition(h, std::move(condition)); }
};

}  // namespace fw
