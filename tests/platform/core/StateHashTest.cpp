/*
 * Builds the same two-object hierarchy in two fresh worlds and checks that their state hashes
 * agree, then that moving or deactivating the wheel changes the hash and that putting the old
 * position back restores it.
 */
#include "platform/core/StateHash.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

void Build() {
  GameObject* root = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetParent(root->transform());
  wheel->transform()->SetLocalPosition({1.0f, -0.5f, 1.5f});
  root->transform()->SetPosition({10.0f, 2.0f, 0.0f});
}

TEST(StateHash, SameWorldSameHashAndAnyChangeShows) {
  uint64_t first, second;
  {
    TestWorld world;
    Build();
    first = HashWorldState();
  }
  {
    TestWorld world;
    Build();
    second = HashWorldState();
    EXPECT_EQ(first, second);

    GameObject* wheel = GameObject::Find("Car/Wheel");
    ASSERT_NE(wheel, nullptr);
    Vector3 p = wheel->transform()->localPosition();
    p.y += 1e-3f;
    wheel->transform()->SetLocalPosition(p);
    EXPECT_NE(HashWorldState(), first);
    // Assigned outright, because subtracting 1e-3 again could round to a value slightly off -0.5.
    p.y = -0.5f;
    wheel->transform()->SetLocalPosition(p);
    EXPECT_EQ(HashWorldState(), first);
    wheel->SetActive(false);
    EXPECT_NE(HashWorldState(), first);
  }
  // Four hex digits are padded with zeros to the 16 of a 64-bit value.
  EXPECT_EQ(FormatStateHash(0x1234u), "0000000000001234");
}

}  // namespace
}  // namespace fw
