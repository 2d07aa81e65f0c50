#pragma once
// Opens the first level at once when it is created: a scene holding it is only a doorway to
// level 1 (build number 1), opened by the engine's plain scene loading.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class loadLVL1 : public Behaviour {
 public:
  void OnCreate() override;
  static void Reflect(TypeBuilder<loadLVL1>& t);
};

}  // namespace fw::game
