#pragma once
// Turns the pairs of colliders touching after each step into enter, stay and exit events by
// comparing them with the pairs of the step before. Pairs are keyed by the creation order of
// their two colliders, never by address, so the events of a run come in the same order every
// time it is run.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace fw {

/// A pair touching in one step: orderA < orderB are its colliders' creation numbers (collider
/// a of the event has orderA).
struct TrackedPair {
  uint64_t orderA = 0;
  uint64_t orderB = 0;
  PairEvent event;

  auto key() const { return std::make_tuple(orderA, orderB, event.trigger); }
};

class ContactTracker {
 public:
  /// `current` must be sorted by key() with no key twice. Calls emit(const PairEvent&) for
  /// every pair in key order: Enter for new pairs, Stay for pairs that go on, Exit for pairs
  /// that ended (with the data they last had, no points).
  template <class Emit>
  void Update(std::vector<TrackedPair>& current, Emit&& emit) {
    size_t i = 0, j = 0;
    while (i < current.size() || j < previous_.size()) {
      if (j == previous_.size() || (i < current.size() && current[i].key() < previous_[j].key())) {
        current[i].event.type = PairEventType::Enter;
        emit(current[i].event);
        ++i;
      } else if (i == current.size() || previous_[j].key() < current[i].key()) {
        PairEvent exit = previous_[j].event;
        exit.type = PairEventType::Exit;
        exit.pointCount = 0;
        exit.firstPoint = 0;
        emit(exit);
        ++j;
      } else {
        current[i].event.type = PairEventType::Stay;
        emit(current[i].event);
        ++i;
        ++j;
      }
    }
    previous_.swap(current);
    current.clear();
  }

  /// Drops every pair of this collider without an exit.
  void Forget(uint64_t order) {
    ForgetIf([order](const TrackedPair& p) { return p.orderA == order || p.orderB == order; });
  }
  /// Drops the pairs the predicate picks, without exits.
  template <class Predicate>
  void ForgetIf(Predicate&& pick) {
    std::erase_if(previous_, pick);
  }
  void Clear() { previous_.clear(); }
  const std::vector<TrackedPair>& pairs() const { return previous_; }

 private:
  std::vector<TrackedPair> previous_;
};

}  // namespace fw
