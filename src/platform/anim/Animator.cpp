/*
 * Plays an AnimatorController on a game object. UpdateAll runs in the Animation phase and calls
 * Advance on the enabled animators, which moves the state's time, fires events, takes a transition
 * or carries on a fade, and writes the pose through AnimatedProperties. current_ is the state
 * playing; while next_ is 0 or more, nextPlaying_ runs beside it as the state being faded to.
 * Conditions read params_, the live values matched by index to the controller's parameters. Event
 * handlers and pose writes can re-enter or destroy the animator, so Advance checks its state again
 * after them.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationFiles.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw {
namespace {

// Raw pointers are enough because OnEnable adds an animator and OnDisable takes it out.
std::vector<Animator*>& Enabled() {
  static std::vector<Animator*> animators;
  return animators;
}

// Events and exit times meet the frame's time within this much, so a step that sums to
// 0.49999997 still reaches an event at 0.5.
constexpr double kTimeSlack = 1e-5;

// A step that covers more loops of a clip than this (a state played absurdly fast) fires the
// events of its last loops only.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  if (controller_) {
    // Problems are only logged; the controller is kept, and lookups that fail are handled where
    // they occur.
    for (const std::string& problem : controller_->Validate()) {
      Log::Warning("animation controller \"{}\" on \"{}\": {}", controller_->name, name(), problem);
    }
  }
  // Bindings are keyed by the clip's address, and a new clip could sit at the address of a freed
  // one, so they are dropped with the old controller. Advance makes new ones.
  properties_.reset();
  Rebind();
}

// Goes back to no state and default parameters without writing a pose: the animated properties
// keep their last values until Advance enters the default state.
void Animator::Rebind() {
  ResetParameters();
  current_ = {};
  next_ = -1;
  freshState_ = false;
}

void Animator::ResetParameters() {
  params_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    // One entry for each parameter in the controller's order; the index from FindParameter is used
    // for both lists.
    params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  // Without a controller i is -1, and the test stops before the pointer is used.
  if (i < 0 || controller_->parameters[i].type != type) {
    Log::Warning("animator \"{}\": no parameter \"{}\" of that kind", this->name(), name);
    return -1;
  }
  if (static_cast<size_t>(i) >= params_.size()) return -1;
  return i;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// The trigger stays set until Take spends it on a transition that names it, or until a reset.
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) params_[i].b = true;
}
// The Named forms are what Reflect offers as operations.
void Animator::SetTriggerNamed(std::string name) { SetTrigger(name); }
void Animator::ResetTriggerNamed(std::string name) { ResetTrigger(name); }
void Animator::PlayNamed(std::string state) { Play(state); }

void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) params_[i].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) params_[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Bool);
  return i >= 0 && params_[i].b;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) params_[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? params_[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0) params_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Int);
  return i >= 0 ? params_[i].i : 0;
}

float Animator::LengthOf(int state) const {
  const auto& clip = controller_->states[state].clip;
  return clip ? clip->length() : 0.0f;
}

// Maps the running time to a time inside the clip. At 5 s into a clip of 2 s, a looping one gives
// 1 and any other stays on its last frame at 2; times below 0 give 0.
float Animator::ClipTime(const Playing& playing) const {
  const auto& clip = controller_->states[playing.state].clip;
  const float length = clip ? clip->length() : 0.0f;
  if (length <= 0.0f) return 0.0f;
  if (clip->loop()) return static_cast<float>(std::fmod(std::max(0.0, playing.time), length));
  return static_cast<float>(std::clamp(playing.time, 0.0, static_cast<double>(length)));
}

bool Animator::IsInState(std::string_view stateName) const {
  return controller_ && current_.state >= 0 && controller_->states[current_.state].name == stateName;
}

std::string Animator::currentStateName() const {
  return controller_ && current_.state >= 0 ? controller_->states[current_.state].name : "";
}

float Animator::normalizedTime() const {
  if (!controller_ || current_.state < 0) return 0.0f;
  const float length = LengthOf(current_.state);
  // Not wrapped: 5 s into a looping clip of 2 s gives 2.5, two loops and a half.
  return length > 0.0f ? static_cast<float>(current_.time / length) : 1.0f;
}

// The single way into a state without a fade. It drops a fade in progress, and freshState_ lets
// the next Advance fire events at the very start; it also shows Advance that an event handler has
// jumped.
void Animator::Enter(int state, float normalizedOffset) {
  current_.state = state;
  // The offset is a share of the clip: 0.25 of 2 s starts at 0.5 s.
  current_.time = normalizedOffset * LengthOf(state);
  next_ = -1;
  freshState_ = true;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("animator \"{}\": no state \"{}\" to play", name(), stateName);
    return;
  }
  Enter(state, normalizedTime);
}

// All conditions have to hold, so an empty list is true and leaves the exit time to decide. A
// condition on an unknown parameter fails the transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const int i = controller_->FindParameter(c.parameter);
    if (i < 0 || static_cast<size_t>(i) >= params_.size()) return false;
    const AnimatorParameter& p = controller_->parameters[i];
    const Param& v = params_[i];
    const float number = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If:
        ok = v.b;
        break;
      case AnimatorCondition::Mode::IfNot:
        ok = !v.b;
        break;
      case AnimatorCondition::Mode::Greater:
        ok = number > c.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = number < c.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        ok = number == c.threshold;
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = number != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
  if (!t.hasExitTime) return true;
  const double length = LengthOf(current_.state);
  // A state with nothing to play has played to its end at once.
  if (length <= 0.0) return true;
  const double from = before / length;
  const double to = after / length + kTimeSlack / length;
  const auto& clip = controller_->states[current_.state].clip;
  // With exitTime 0.75 and a clip of 2 s, a step from 1.4 to 1.6 s runs from 0.7 to 0.8 loops:
  // floor(-0.05) = -1 is below floor(0.05) = 0, so the point was crossed. The next step, to 1.8 s,
  // has 0 on both sides and does not count.
  if (clip && clip->loop() && t.exitTime < 1.0f) {
    // Looping: the exit point comes round once per loop.
    return std::floor(from - t.exitTime) < std::floor(to - t.exitTime);
  }
  // Here the answer stays true once the time is reached, so a condition that comes to hold later
  // can still use the transition.
  return to >= t.exitTime;
}

const AnimatorTransition* Animator::PickTransition(double before, double after) const {
  // Any-state transitions go before the state's own, and within each list the first match wins, so
  // their order is their priority.
  for (const AnimatorTransition& t : controller_->anyStateTransitions) {
    const int dest = controller_->FindState(t.destination);
    // Without this an any-state transition on a bool that stays true would restart its own
    // destination again and again. A state's own transitions may lead back to it without the flag.
    if (dest < 0 || (dest == current_.state && !t.canTransitionToSelf)) continue;
    if (ConditionsHold(t) && ExitTimeReached(t, before, after)) return &t;
  }
  for (const AnimatorTransition& t : controller_->states[current_.state].transitions) {
    if (controller_->FindState(t.destination) < 0) continue;
    if (ConditionsHold(t) && ExitTimeReached(t, before, after)) return &t;
  }
  return nullptr;
}

void Animator::Take(const AnimatorTransition& t) {
  // The triggers it used are spent.
  for (const AnimatorCondition& c : t.conditions) {
    const int i = controller_->FindParameter(c.parameter);
    if (i >= 0 && controller_->parameters[i].type == AnimatorParameterType::Trigger) {
      // Triggers that the transition does not name stay set for a later one.
      params_[i].b = false;
    }
  }
  const int dest = controller_->FindState(t.destination);
  if (t.duration <= 0.0f) {
    Enter(dest, t.offset);
    return;
  }
  next_ = dest;
  // The offset is a share of the new state's clip, turned into seconds here.
  nextPlaying_ = {dest, t.offset * LengthOf(dest)};
  // Zero also tells Advance that the new state has not run yet, so events at its start are
  // included.
  blendElapsed_ = 0.0f;
  blendDuration_ = t.duration;
}

void Animator::FireEvents(const Playing& playing, double from, double to, bool inclusiveStart) {
  // Clip and times are held apart from playing, so a handler that calls Play, changing what the
  // reference shows, does not disturb the loop.
  const auto clip = controller_->states[playing.state].clip;  // kept alive by the copy
  // (A time that is not a finite number has no events either.)
  if (!clip || clip->events().empty() || !(to >= from) || !std::isfinite(to)) return;
  const double length = clip->length();
  const bool loop = clip->loop() && length > 0.0;
  // The window leaves out its start and takes in its end, both moved on by the slack. A step
  // ending at 0.49999997 fires an event at 0.5, and the next step, starting there, skips it. A
  // fresh state moves the start back instead, so an event at 0 fires.
  const double lo = from + (inclusiveStart ? -kTimeSlack : kTimeSlack);
  const double hi = to + kTimeSlack;
  // Loops are counted in doubles: a long-playing or fast state passes more than an int holds.
  const double lastCycle = loop ? std::floor(hi / length) : 0.0;
  // For a looping clip of 0.5 s stepped from 0.9 to 1.6, loops 1 to 3 are visited; an event at 0.2
  // falls at 0.7, 1.2 and 1.7, and only 1.2 lies in the window. The cap also keeps the count small
  // enough for the int below.
  const double firstCycle =
      loop ? std::max(std::floor(lo / length), lastCycle - (kMaxLoopsPerStep - 1)) : 0.0;
  const int cycles = static_cast<int>(lastCycle - firstCycle) + 1;
  const Ref<GameObject> self = gameObject();
  for (int k = 0; k < cycles; ++k) {
    const double cycle = firstCycle + k;
    for (const AnimationEvent& e : clip->events()) {
      const double at = e.time + (loop ? cycle * length : 0.0);
      if (at <= lo || at > hi) continue;
      // An earlier handler may have destroyed the object.
      if (!self) return;
      // Every component of the object that has the operation gets the call.
      bool handled = false;
      // A copy, because a handler may add or remove components while the list is walked; the Refs
      // let a destroyed one be skipped.
      std::vector<Ref<Component>> components(self->components().begin(), self->components().end());
      for (const Ref<Component>& c : components) {
        if (c && TypeRegistry::Of(*c) && TypeRegistry::Of(*c)->HasOperation(e.function)) {
          handled |= TypeRegistry::Call(*c, e.function, e.argument);
        }
      }
      if (!handled) {
        Log::Warning("animation event \"{}\" of \"{}\": no component of \"{}\" has it", e.function,
                     clip->name(), self->name());
      }
    }
  }
}

void Animator::Advance(float seconds) {
  if (!controller_ || controller_->states.empty()) return;
  if (!properties_) properties_ = std::make_unique<AnimatedProperties>(gameObject());
  if (current_.state < 0) Enter(controller_->defaultStateIndex(), 0.0f);
  const double step = static_cast<double>(seconds) * speed;
  // Watches this object: it turns null if a handler destroys the animator, and no member may be
  // touched after that.
  const Ref<Animator> self = this;

  const int stateBefore = current_.state;
  const double before = current_.time;
  const bool fresh = freshState_;
  // Cleared before the events fire, so that if it is set afterwards a handler has entered a state,
  // even the same one again.
  freshState_ = false;
  current_.time += step * controller_->states[current_.state].speed;
  FireEvents(current_, before, current_.time, fresh);
  if (!self || !controller_) return;
  if (next_ >= 0) {
    const double nextBefore = nextPlaying_.time;
    // Both states keep running during a fade, and no transition is looked for until it ends.
    nextPlaying_.time += step * controller_->states[next_].speed;
    FireEvents(nextPlaying_, nextBefore, nextPlaying_.time, blendElapsed_ <= 0.0f);
    if (!self || !controller_) return;
    // Counted without sign, so a fade also ends at negative speed. It follows the animator's speed
    // but not the states': at speed 2 a fade of 0.25 s takes 0.125 s.
    blendElapsed_ += static_cast<float>(std::fabs(step));
    // next_ is tested again because a handler of the events above may have called Play, which
    // drops the fade.
    if (next_ >= 0 && blendElapsed_ >= blendDuration_) {
      // The new state carries its time over, so its clip runs on without a jump.
      current_ = nextPlaying_;
      next_ = -1;
    }
  } else if (current_.state == stateBefore && !freshState_) {
    // (An event that jumped to a state has had its say for this frame.)
    if (const AnimatorTransition* t = PickTransition(before, current_.time)) {
      // The state being left shows where it got to (its last frame, for an exit time)
      // before the next one writes over what they share.
      WritePose();
      // Writing it may have switched this animator off, forgetting its state (a clip that
      // hides its own object), or moved it on: the transition is then not taken.
      if (self && current_.state == stateBefore && !freshState_) Take(*t);
    }
  }
  // A state entered without a fade shows its first pose in this same frame. After a Rebind from a
  // handler there is no state, and nothing is written.
  WritePose();
}

void Animator::WritePose() {
  if (!properties_ || current_.state < 0) return;
  // The share of the next state: 0.1 s into a fade of 0.4 s gives 0.25, leaving 0.75 for the
  // current one. Without a fade it is 0.
  const float w = next_ >= 0 && blendDuration_ > 0.0f
                      ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f)
                      : 0.0f;
  if (const auto& clip = controller_->states[current_.state].clip) {
    properties_->Accumulate(*clip, ClipTime(current_), 1.0f - w);
  }
  if (next_ >= 0) {
    if (const auto& clip = controller_->states[next_].clip) {
      properties_->Accumulate(*clip, ClipTime(nextPlaying_), w);
    }
  }
  properties_->Apply();
}

void Animator::OnEnable() { Enabled().push_back(this); }

void Animator::OnDisable() {
  std::erase(Enabled(), this);
  // Unless the state is kept, enabling the animator again starts from the default state with
  // default parameters.
  if (!keepStateOnDisable) Rebind();
}

void Animator::UpdateAll() {
  // Works on a copy because Advance can run code that enables, disables or destroys animators,
  // which changes the list. One enabled during the pass waits for the next.
  const std::vector<Ref<Animator>> animators(Enabled().begin(), Enabled().end());
  for (const Ref<Animator>& ref : animators) {
    Animator* a = ref.get();
    // An animator destroyed or switched off earlier in the same pass is skipped.
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                         : Time::deltaTime());
  }
}

int Animator::HookInto(FrameLoop& loop) { return loop.Add(FramePhase::Animation, &Animator::UpdateAll); }

void Animator::Reflect(TypeBuilder<Animator>& t) {
  // A property and not a field, so that assigning it goes through SetController and rebuilds the
  // parameters and bindings.
  t.Property("controller", &Animator::controller, &Animator::SetController);
  t.Field("updateMode", &Animator::updateMode);
  t.Field("speed", &Animator::speed);
  t.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  t.Operation("SetTrigger", &Animator::SetTriggerNamed);
  t.Operation("ResetTrigger", &Animator::ResetTriggerNamed);
  t.Operation("Play", &Animator::PlayNamed);
  t.Operation("Rebind", &Animator::Rebind);
}

}  // namespace fw
