#pragma once
// A table of records addressed by index and generation (PhysicsHandle): removed slots are
// reused, last freed first, and a reused slot gets a new generation so old handles read as
// gone. Iteration is in index order, which depends only on the order of adds and removes, so
// runs that do the same things visit records in the same order.

#include <cstdint>
#include <utility>
#include <vector>

namespace fw {

template <class Record>
class SlotTable {
 public:
  SlotTable() { slots_.emplace_back(); }  // slot 0 is the null handle

  /// Adds a record; returns its index and generation.
  std::pair<uint32_t, uint32_t> Add(Record record) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.record = std::move(record);
    slot.alive = true;
    ++live_;
    return {index, slot.generation};
  }

  /// The live record at this index and generation, or null.
  Record* Find(uint32_t index, uint32_t generation) {
    if (index == 0 || index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.alive && slot.generation == generation ? &slot.record : nullptr;
  }
  const Record* Find(uint32_t index, uint32_t generation) const {
    return const_cast<SlotTable*>(this)->Find(index, generation);
  }
  /// The live record at this index, or null.
  Record* At(uint32_t index) {
    if (index == 0 || index >= slots_.size() || !slots_[index].alive) return nullptr;
    return &slots_[index].record;
  }
  const Record* At(uint32_t index) const { return const_cast<SlotTable*>(this)->At(index); }
  uint32_t GenerationOf(uint32_t index) const { return slots_[index].generation; }

  void Remove(uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.alive) return;
    slot.record = Record{};
    slot.alive = false;
    ++slot.generation;
    free_.push_back(index);
    --live_;
  }

  /// Calls fn(index, record) for every live record, in index order.
  template <class F>
  void ForEach(F&& fn) {
    for (uint32_t i = 1; i < slots_.size(); ++i) {
      if (slots_[i].alive) fn(i, slots_[i].record);
    }
  }
  template <class F>
  void ForEach(F&& fn) const {
    for (uint32_t i = 1; i < slots_.size(); ++i) {
      if (slots_[i].alive) fn(i, slots_[i].record);
    }
  }

  int size() const { return live_; }

 private:
  struct Slot {
    Record record{};
    uint32_t generation = 1;
    bool alive = false;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  int live_ = 0;
};

}  // namespace fw
