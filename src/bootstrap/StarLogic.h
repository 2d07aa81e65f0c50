#pragma once
// The star icon on a level button of the level menu: shown only once the star of that level
// has been earned ("stars" + the level's scene number).
//
// The button's unlock status (`levelID`, the level menu's component) says which level it is;
// until the level menu names that component here, it tells the index through levelIdOf, or
// sets `id` itself when it builds the button.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class StarLogic : public Behaviour {
 public:
  /// The parent button's unlock status.
  Ref<Behaviour> levelID;
  /// The level's index (0-based); -1 until known.
  int id = -1;

  /// The level index of a button's unlock status (filled by the level menu).
  static inline std::function<int(const Behaviour& status)> levelIdOf;
  static void ResetStatics() { levelIdOf = nullptr; }

  void OnStart() override;

  static void Reflect(TypeBuilder<StarLogic>& t);
};

}  // namespace fw::game
