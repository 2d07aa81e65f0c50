#pragma once
// The base of everything that lives in the object table: game objects, their components and
// any engine object that wants weak handles (Ref<T>). An object's id is an index into the table
// plus the generation of that slot, so a handle to a destroyed object reads as null instead of
// dangling.

#include <compare>
#include <cstdint>

namespace fw {

class Object;

/// Index and generation of a slot in the object table. Index 0 is never used: a default id
/// is the null id.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool isNull() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
  Object* object;
  uint32_t generation;
};

// The table itself lives in Object.cpp; it is read inline so that a handle test costs a couple
// of loads. Slot 0 is a permanent empty slot, so the null id needs no special case.
struct ObjectTableView {
  ObjectSlot* slots;
  uint32_t size;
};
extern ObjectTableView g_objectTable;

inline Object* LookupObject(ObjectId id) {
  const ObjectSlot& slot = g_objectTable.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

// Objects built while one of these is alive get no slot in the table: the type registry's
// default instances are never reachable through a handle.
struct PrototypeScope {
  PrototypeScope();
  ~PrototypeScope();
  PrototypeScope(const PrototypeScope&) = delete;
  PrototypeScope& operator=(const PrototypeScope&) = delete;
};
/// Objects alive in the table.
int LiveObjectCount();

}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The handle of this object in the object table (null for registry prototypes).
  ObjectId id() const { return id_; }
  /// A number that grows with every object made (objects made earlier have smaller ones).
  uint64_t serial() const { return serial_; }

  /// The live object with this id, or null once it is gone.
  static Object* Find(ObjectId id) { return detail::LookupObject(id); }

 protected:
  Object();

 private:
  ObjectId id_;
  uint64_t serial_ = 0;
};

/// Removes a game object (with its children and components) or a component at the end of the
/// frame, or in the first frame whose game time reaches now + delaySeconds. Null is ignored.
/// Until then the object stays usable; afterwards every Ref to it tests false.
void Destroy(Object* object, float delaySeconds = 0.0f);
/// Removes at once, running the disable and destroy routines now. For tools and tests: never
/// call it on an object whose routine is running further up the stack.
void DestroyImmediate(Object* object);

}  // namespace fw
