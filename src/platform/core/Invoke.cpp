// Delayed calls of named operations (Behaviour::Invoke).

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace fw {
namespace {

// One requested call. The owner is held by id rather than pointer, so an entry may outlast its
// behaviour; FireInvokes drops it when it comes due and the lookup yields null.
struct PendingCall {
  ObjectId owner;
  std::string operation;
  double due = 0.0;
  double repeat = 0.0;  // 0: once
  // Breaks ties between equal due times, because std::sort does not keep equal elements in order.
  uint64_t order = 0;
  // Entries are flagged rather than erased on the spot, which keeps the indices held by a running
  // FireInvokes valid.
  bool cancelled = false;
};

struct Calls {
  std::vector<PendingCall> list;
  uint64_t nextOrder = 1;
};

Calls& C() {
  static Calls calls;
  return calls;
}

// Checks the name against the type registry at request time, so an unknown operation logs a
// warning and queues nothing. A negative delay counts as 0, making the call due at the current
// time.
void Schedule(Behaviour& owner, std::string_view operation, float delay, float repeat) {
  const TypeInfo* type = TypeRegistry::Of(owner);
  if (!type || !type->FindOperation(operation)) {
    Log::Warning("Invoke: \"{}\" has no operation named \"{}\"",
                 type ? type->name() : detail::ShortTypeName(typeid(owner)), operation);
    return;
  }
  C().list.push_back(PendingCall{owner.id(), std::string(operation),
                                 Time::time() + std::max(0.0f, delay),
                                 std::max(0.0, double{repeat}), C().nextOrder++, false});
}

template <class Match>
void Cancel(const Match& match) {
  for (PendingCall& call : C().list) {
    if (match(call)) call.cancelled = true;
  }
}

template <class Match>
bool Any(const Match& match) {
  for (const PendingCall& call : C().list) {
    // Entries of a destroyed owner can linger until they come due, so the owner is looked up as
    // well.
    if (!call.cancelled && match(call) && Object::Find(call.owner)) return true;
  }
  return false;
}

}  // namespace

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
  Schedule(*this, operation, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
  // A stored repeat of 0 means a one-off call, so it has to be refused here.
  if (repeatSeconds <= 0.0f) {
    Log::Warning("InvokeRepeating: \"{}\" needs a repeat time above 0", operation);
    return;
  }
  Schedule(*this, operation, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() {
  const ObjectId me = id();
  Cancel([me](const PendingCall& c) { return c.owner == me; });
}

void Behaviour::CancelInvoke(std::string_view operation) {
  const ObjectId me = id();
  Cancel(
      [me, operation](const PendingCall& c) { return c.owner == me && c.operation == operation; });
}

bool Behaviour::IsInvoking() const {
  const ObjectId me = id();
  return Any([me](const PendingCall& c) { return c.owner == me; });
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  const ObjectId me = id();
  return Any(
      [me, operation](const PendingCall& c) { return c.owner == me && c.operation == operation; });
}

namespace detail {

void FireInvokes() {
  Calls& calls = C();
  const double now = Time::time();
  // The due calls in the order of their due time, then of asking; calls made by the calls
  // themselves wait for the next frame.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls.list.size(); ++i) {
    const PendingCall& c = calls.list[i];
    if (!c.cancelled && Reached(now, c.due)) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&calls](size_t a, size_t b) {
    const PendingCall& x = calls.list[a];
    const PendingCall& y = calls.list[b];
    return x.due != y.due ? x.due < y.due : x.order < y.order;
  });
  for (size_t i : due) {
    PendingCall& c = calls.list[i];
    // An earlier call in this same pass may have cancelled it.
    if (c.cancelled) continue;
    auto* owner = static_cast<Behaviour*>(Object::Find(c.owner));
    if (!owner) {
      c.cancelled = true;
      continue;
    }
    if (c.repeat > 0.0) {
      // Steps from the planned time, not from now, so late frames cause no drift. With due 1.0,
      // repeat 0.5 and now 2.2 it runs once in this pass and due becomes 1.5; missed runs follow
      // one per pass.
      c.due += c.repeat;
    } else {
      // Spent before the call runs, so IsInvoking inside the operation no longer counts it.
      c.cancelled = true;
    }
    const std::string operation = c.operation;  // the list may grow during the call
    TypeRegistry::Call(*owner, operation);
  }
  std::erase_if(calls.list, [](const PendingCall& c) { return c.cancelled; });
}

void ResetInvokes() {
  C().list.clear();
}

}  // namespace detail
}  // namespace fw
