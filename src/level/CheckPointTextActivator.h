#pragma once
// The layout of a results panel (win or game over) when a restart from the checkpoint can be
// offered: the checkpoint button and caption come in, the restart and menu buttons shrink to
// their small versions, and the restart group moves aside. Without a checkpoint reached, or
// with advertising on and nothing to pay the restart with, the panel keeps its restart-only
// layout.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class RectTransform;
}
}  // namespace fw

namespace fw::game {

class CheckPointTextActivator : public Behaviour {
 public:
  Ref<GameObject> restartText;
  Ref<GameObject> checkpointText;
  Ref<GameObject> restartImage;
  Ref<GameObject> checkpointImage;
  Ref<GameObject> checkpointImageAdRes;
  Ref<GameObject> checkpointImageAd2;
  Ref<GameObject> menuStandart;
  Ref<GameObject> restartSmall;
  Ref<GameObject> menuSmall;
  /// The advertisement mark on the checkpoint button. May be unset.
  Ref<GameObject> checkpointAdsIcon;
  Ref<ui::RectTransform> restartStadart;

  /// Where the restart group stands in the checkpoint layout, and how much it grows.
  static constexpr float kCheckpointX = 176.0f;
  static constexpr float kCheckpointY = -124.0f;
  static constexpr float kCheckpointScale = 1.15f;

  void OnEnable() override;

  /// Whether a restart from the checkpoint can be offered now.
  static bool CheckpointOffered();

  static void Reflect(TypeBuilder<CheckPointTextActivator>& t);

 private:
  // The layout is switched once: the panel may be shown again by its animations.
  bool switched_ = false;
};

}  // namespace fw::game
