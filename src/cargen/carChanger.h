#pragma once
// The car-preview scene's script: it shows one car of its list on its spot and, at a button,
// the next one (after the last, the first again), so every car of the garage can be looked
// at in turn. Its other buttons start the scene again or quit.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class carChanger : public Behaviour {
 public:
  /// The car templates to show, in order.
  std::vector<Ref<GameObject>> cars;
  /// The one shown.
  int carNum = 0;
  Ref<GameObject> car;

  void OnStart() override;

  /// The next car of the list in place of the shown one.
  void changeCarNumber();
  void Restart();
  void Quit();

  static void Reflect(TypeBuilder<carChanger>& t);

 private:
  void Show();
};

}  // namespace fw::game
