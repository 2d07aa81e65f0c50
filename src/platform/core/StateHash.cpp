/*
 * Folds the active scene and then the survivors into one 64-bit value, walking each tree parent
 * first and children in sibling order. Order therefore counts: swapping two differing siblings
 * normally changes the hash.
 */
#include "platform/core/StateHash.h"

#include <cstdio>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

// FNV-1a, 64 bits: simple, stable across compilers and machines.
struct Fnv {
  uint64_t value = 0xcbf29ce484222325ull;
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value ^= p[i];
      value *= 0x100000001b3ull;
    }
  }
  void Float(float f) {
    // -0 and +0 are the same pose; hashing their bits would tell them apart.
    if (f == 0.0f) f = 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Bytes(&bits, sizeof bits);
  }
};

void HashTree(Fnv& h, const Transform* t) {
  const GameObject* object = t->gameObject();
  h.Bytes(object->name().data(), object->name().size());
  bool active = object->activeSelf();
  h.Bytes(&active, 1);
  // World pose, so moving a parent also shows in its children.
  const Vector3 p = t->position();
  const Quaternion q = t->rotation();
  for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.Float(f);
  for (int i = 0; i < t->childCount(); ++i) HashTree(h, t->GetChild(i));
}

void HashScene(Fnv& h, const Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects()) HashTree(h, root->transform());
}

}  // namespace

// Fetching the two scenes makes empty ones when missing; with no objects the result is the
// starting value.
uint64_t HashWorldState() {
  Fnv h;
  HashScene(h, SceneManager::GetActiveScene());
  HashScene(h, SceneManager::survivorsScene());
  return h.value;
}

std::string FormatStateHash(uint64_t hash) {
  // Sixteen digits and the terminator; 255 gives 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace fw
