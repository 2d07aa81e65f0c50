#pragma once
// A fingerprint of the world: every object's name, active flag and world pose in the live
// scenes, in tree order. Two runs that reach the same state give the same hash; a replay that
// drifts by one bit gives another. Headless regressions compare it.

#include <cstdint>
#include <string>

namespace fw {

class Scene;

/// Hash of the active scene and of the objects that survive scene loads.
uint64_t HashWorldState();
/// The hash as 16 hexadecimal digits.
std::string FormatStateHash(uint64_t hash);

}  // namespace fw
