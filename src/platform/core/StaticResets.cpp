#include "platform/core/StaticResets.h"

#include <vector>

namespace fw::StaticResets {
namespace {

// Made on first use: the adds run while the program starts, in no set order of files.
std::vector<Reset>& All() {
  static std::vector<Reset> all;
  return all;
}

}  // namespace

bool Add(Reset reset) {
  All().push_back(reset);
  return true;
}

void RunAll() {
  for (Reset reset : All())
    reset();
}

}  // namespace fw::StaticResets
