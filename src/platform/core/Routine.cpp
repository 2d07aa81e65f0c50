/*
 * Runs coroutines that pause until a frame, a time, a condition or a physics step lets them go on.
 * A started routine gets a RoutineState under a fresh id and runs at once, until a wait records
 * the suspended coroutine and puts the id on the frame or physics list. ResumeFrameWaits and
 * ResumePhysicsWaits walk those lists and resume what is ready. Finish frees a started routine and
 * must not run while its coroutine is executing, so Stop only sets a flag in that case.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace fw {
namespace detail {

enum class WaitKind { None, Frame, GameTime, RealTime, PhysicsStep, Condition };

struct RoutineState {
  uint64_t id = 0;
  ObjectId owner;
  // The outermost coroutine, owned by this state from StartRoutineFor until Finish destroys it.
  Routine::Handle root;
  // The coroutine to resume next; with nested awaits this is the inner one that is waiting, not
  // root.
  std::coroutine_handle<> current;
  WaitKind wait = WaitKind::None;
  // Measured on the clock that wait selects: scaled time for GameTime, unscaled for RealTime.
  double until = 0.0;
  int64_t frame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool done = false;
  bool stopped = false;
};

namespace {

struct Scheduler {
  // Looked up by id only; the order routines resume in comes from the wait lists.
  std::unordered_map<uint64_t, std::unique_ptr<RoutineState>> states;
  std::vector<uint64_t> frameWaits;
  std::vector<uint64_t> physicsWaits;
  // Starts at 1 because id 0 marks an empty RoutineHandle. ResetRoutines does not rewind it, so
  // old handles cannot match later routines.
  uint64_t nextId = 1;
};

Scheduler& S() {
  static Scheduler scheduler;
  return scheduler;
}

// Gives null once a routine is finished, so the wait lists may go on holding ids of routines that
// are gone.
RoutineState* Find(uint64_t id) {
  auto it = S().states.find(id);
  return it == S().states.end() ? nullptr : it->second.get();
}

void Finish(RoutineState* state) {
  const uint64_t id = state->id;
  // An inner routine awaited as a temporary lives in the frame of the outer one, so destroying the
  // root frees it too.
  if (state->root) state->root.destroy();
  if (auto* owner = static_cast<Behaviour*>(LookupObject(state->owner))) {
    Lifecycle::ForgetRoutine(owner, id);
  }
  S().states.erase(id);
}

void Resume(RoutineState* state) {
  state->wait = WaitKind::None;
  state->running = true;
  state->current.resume();
  state->running = false;
  // The state still exists here because a Stop made during resume() only sets stopped. After
  // Finish the pointer is dangling.
  if (state->done || state->stopped) Finish(state);
}

void Stop(RoutineState* state) {
  if (state->running) {
    state->stopped = true;  // ends at its next wait; a running frame cannot be destroyed
  } else {
    Finish(state);
  }
}

RoutineState* StateOf(Routine::Handle h) {
  return h.promise().state;
}

void Suspend(Routine::Handle h, WaitKind kind, std::vector<uint64_t>& list) {
  RoutineState* state = StateOf(h);
  if (!state) return;
  state->current = h;
  state->wait = kind;
  list.push_back(state->id);
}

bool Ready(RoutineState& state) {
  switch (state.wait) {
    case WaitKind::Frame:
      // A wait begun in frame 10 is not ready in frame 10 but is from frame 11 on.
      return Time::frameCount() > state.frame;
    case WaitKind::GameTime:
      return Reached(Time::time(), state.until);
    case WaitKind::RealTime:
      return Reached(Time::unscaledTime(), state.until);
    case WaitKind::Condition:
      return !state.condition || state.condition();
    default:
      return false;
  }
}

// Resumes the waiting routines of one list whose wait is over, in the order they began to
// wait. Routines that wait again meanwhile go to the back and are looked at next time.
void ResumeList(std::vector<uint64_t>& list, bool physics) {
  std::vector<uint64_t> waiting;
  // Emptying the list first lets resumed routines add new waits to it without disturbing this
  // loop.
  waiting.swap(list);
  std::vector<uint64_t> kept;
  for (uint64_t id : waiting) {
    RoutineState* state = Find(id);
    if (!state) continue;
    const bool ready = physics ? state->wait == WaitKind::PhysicsStep : Ready(*state);
    if (!ready) {
      kept.push_back(id);
      continue;
    }
    state->condition = nullptr;
    Resume(state);
  }
  // With 1, 2 and 3 waiting, if 1 waits again, 2 is not ready and 3 ends, the list becomes 2, 1.
  kept.insert(kept.end(), list.begin(), list.end());
  list.swap(kept);
}

}  // namespace

void WaitNextFrame(Routine::Handle h) {
  Suspend(h, WaitKind::Frame, S().frameWaits);
  if (RoutineState* s = StateOf(h)) s->frame = Time::frameCount();
}

void WaitGameSeconds(Routine::Handle h, float seconds) {
  Suspend(h, WaitKind::GameTime, S().frameWaits);
  if (RoutineState* s = StateOf(h)) s->until = Time::time() + seconds;
}

void WaitRealSeconds(Routine::Handle h, float seconds) {
  Suspend(h, WaitKind::RealTime, S().frameWaits);
  if (RoutineState* s = StateOf(h)) s->until = Time::unscaledTime() + seconds;
}

void WaitPhysicsStep(Routine::Handle h) {
  Suspend(h, WaitKind::PhysicsStep, S().physicsWaits);
}

void WaitCondition(Routine::Handle h, std::function<bool()> condition) {
  Suspend(h, WaitKind::Condition, S().frameWaits);
  if (RoutineState* s = StateOf(h)) s->condition = std::move(condition);
}

void ResumeFrameWaits() {
  ResumeList(S().frameWaits, false);
}
void ResumePhysicsWaits() {
  ResumeList(S().physicsWaits, true);
}

void ResetRoutines() {
  Scheduler& s = S();
  std::vector<uint64_t> ids;
  for (auto& [id, state] : s.states)
    ids.push_back(id);
  // Stop can erase map entries, so this walks copied ids and looks each one up again.
  for (uint64_t id : ids) {
    if (RoutineState* state = Find(id)) Stop(state);
  }
  s.frameWaits.clear();
  s.physicsWaits.clear();
}

namespace {

// What Behaviour's routine operations below do.
RoutineHandle StartRoutineFor(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  Scheduler& s = S();
  auto state = std::make_unique<RoutineState>();
  state->id = s.nextId++;
  state->owner = owner->id();
  state->root = h;
  state->current = h;
  // Must be set before the first Resume, since Suspend registers nothing for a promise without a
  // state.
  h.promise().state = state.get();
  RoutineState* raw = state.get();
  s.states.emplace(raw->id, std::move(state));
  Lifecycle::RememberRoutine(owner, raw->id);
  // Copied before Resume, because a routine that ends without waiting is finished and its state
  // freed inside that call.
  const uint64_t id = raw->id;
  Resume(raw);
  return RoutineHandle{id};
}

void StopRoutineById(uint64_t id) {
  if (RoutineState* state = Find(id)) Stop(state);
}

bool IsRoutineAlive(uint64_t id) {
  RoutineState* state = Find(id);
  // A routine that stops itself counts as ended at once, although its frame lives until its next
  // suspension.
  return state && !state->done && !state->stopped;
}

}  // namespace
}  // namespace detail

// ---- Routine ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A finished inner routine passes control straight to the one awaiting it. After an exception
  // the awaiting one is not resumed; the shared state is marked done instead, and Resume then ends
  // the whole chain.
  if (p.continuation && !p.failed) return p.continuation;
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  failed = true;
  Log::Error("a waiting routine ended with an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The inner routine shares the outer one's state, so its waits register under the same id.
// Returning its handle starts it immediately, without waiting a frame.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& inner = handle_.promise();
  inner.state = awaiting.promise().state;
  inner.continuation = awaiting;
  return handle_;
}

// ---- Behaviour's routines ----

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  GameObject* object = gameObject();
  if (!object || !object->activeInHierarchy()) {
    Log::Warning("StartRoutine: \"{}\" is not active, so the routine does not start",
                 object ? object->name() : std::string());
    return {};
  }
  return detail::StartRoutineFor(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  // A handle that belongs to another behaviour is ignored.
  if (std::find(routines_.begin(), routines_.end(), handle.id) == routines_.end()) return;
  detail::StopRoutineById(handle.id);
}

void Behaviour::StopAllRoutines() {
  // Works on a copy because Finish calls Lifecycle::ForgetRoutine for this behaviour during the
  // loop.
  std::vector<uint64_t> ids = routines_;
  for (uint64_t id : ids)
    detail::StopRoutineById(id);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  return std::find(routines_.begin(), routines_.end(), handle.id) != routines_.end() &&
         detail::IsRoutineAlive(handle.id);
}

}  // namespace fw
