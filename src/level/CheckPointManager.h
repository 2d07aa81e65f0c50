#pragma once
// The checkpoint state that outlives a scene reload: which checkpoint the next spawn uses,
// and the gold and star banked there. Checkpoint triggers write it; the level reads it when
// it spawns the car.

#include "platform/core/Component.h"

namespace fw::game {

class CheckPointManager : public Behaviour {
 public:
  /// 0 is the level start; n the checkpoint numbered n.
  static inline int checkPointNumber = 0;
  static inline int goldCount = 0;
  static inline bool isStarPickedUp = false;

  /// Forgets the banked state (a new level, or a run from the start).
  static void ResetState() {
    checkPointNumber = 0;
    goldCount = 0;
    isStarPickedUp = false;
  }
  /// The same clearing, by the name the menus use: a full restart, the menu, the next level.
  static void CleanUp_Checkpoints() { ResetState(); }
  /// Puts the statics back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() { ResetState(); }
};

}  // namespace fw::game
