#pragma once
// The crane's drop, called by its animation where the hook opens: the hook lets the car go,
// and the car is made sure of once more (detached, standing still, its engine boosting again).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CraneLift;

class CraneLiftExit : public Behaviour {
 public:
  Ref<CraneLift> crane;

  void ExitCrane();

  static void Reflect(TypeBuilder<CraneLiftExit>& t);
};

}  // namespace fw::game
