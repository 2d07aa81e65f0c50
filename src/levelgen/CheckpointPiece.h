#pragma once
// The "checkpoint" piece as the planner sees it: its number, which the planner gives it when
// the file leaves it out (the next one) and checks (each number once, 1, 2, ... without a gap,
// counting the spawn poses of the `checkpoints` setting first).

#include "levelgen/Piece.h"

namespace fw::game {

class CheckpointPiece : public Piece {
 public:
  /// 0 until the planner numbers it.
  int number = 0;
};

}  // namespace fw::game
