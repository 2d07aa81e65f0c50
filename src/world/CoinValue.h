#pragma once
// What a gold coin pays: the part of a coin (level/Coins) that the car's flip bonus fills in
// on the reward coin it spawns, from below the level's folder.

#include "platform/core/Component.h"

namespace fw::game {

class CoinValue : public Behaviour {
 public:
  bool isCoin = true;  ///< false for the level's star
  int revard = 1;      ///< gold a coin pays
};

}  // namespace fw::game
