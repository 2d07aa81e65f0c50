#pragma once
// Takes the shadows off renderers whose shadows nobody would miss (small props far from the
// road), once, when the scene starts.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class MeshRenderer;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ShadowOptimiser : public Behaviour {
 public:
  std::vector<Ref<MeshRenderer>> meshRenderers;

  void OnCreate() override;

  static void Reflect(TypeBuilder<ShadowOptimiser>& t);
};

}  // namespace fw::game
