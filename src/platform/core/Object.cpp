#include "platform/core/Object.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace fw {
namespace detail {

namespace {
// The table is a plain heap array that is never freed: objects may be released during static
// destruction at exit, after any container with a destructor would be gone.
ObjectSlot g_emptySlot{nullptr, 0};
uint32_t g_capacity = 1;
uint64_t g_nextSerial = 1;
int g_prototypeDepth = 0;

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>();
  return *slots;
}

void Grow() {
  uint32_t capacity = g_capacity < 256 ? 256 : g_capacity * 2;
  auto* slots = static_cast<ObjectSlot*>(std::malloc(sizeof(ObjectSlot) * capacity));
  if (!slots) std::abort();
  std::memcpy(slots, g_objectTable.slots, sizeof(ObjectSlot) * g_objectTable.size);
  if (g_objectTable.slots != &g_emptySlot) std::free(g_objectTable.slots);
  g_objectTable.slots = slots;
  g_capacity = capacity;
}

ObjectId Acquire(Object* object) {
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    if (g_objectTable.size == g_capacity) Grow();
    index = g_objectTable.size++;
    g_objectTable.slots[index].generation = 1;
  }
  g_objectTable.slots[index].object = object;
  return ObjectId{index, g_objectTable.slots[index].generation};
}

void Release(ObjectId id) {
  ObjectSlot& slot = g_objectTable.slots[id.index];
  slot.object = nullptr;
  // A new generation makes every handle to the old object read as null.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  FreeSlots().push_back(id.index);
}
}  // namespace

ObjectTableView g_objectTable{&g_emptySlot, 1};

PrototypeScope::PrototypeScope() {
  ++g_prototypeDepth;
}
PrototypeScope::~PrototypeScope() {
  --g_prototypeDepth;
}

int LiveObjectCount() {
  return static_cast<int>(g_objectTable.size - 1 - FreeSlots().size());
}

}  // namespace detail

Object::Object() : serial_(detail::g_nextSerial++) {
  if (detail::g_prototypeDepth == 0) id_ = detail::Acquire(this);
}

Object::~Object() {
  if (!id_.isNull()) detail::Release(id_);
}

void Destroy(Object* object, float delaySeconds) {
  if (object) detail::Lifecycle::QueueDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
  if (object) detail::Lifecycle::DestroyNow(object);
}

}  // namespace fw
