#pragma once
// The level's music object: picks a track that differs from the last level's and starts it
// on the player's first input, which also marks the level as started (enableMusic).

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class RandomMusic : public Behaviour {
 public:
  /// The player has given the first input: the level has started.
  bool enableMusic = false;

  static void Reflect(TypeBuilder<RandomMusic>& t);
};

}  // namespace fw::game
