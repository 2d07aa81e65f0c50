#pragma once
// The anti-aliasing of the camera on the same object, following the quality's wish (`fxaa`):
// fast approximate anti-aliasing from the normal level up, none below.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FXAA : public Behaviour {
 public:
  Ref<Camera> _camera;
  /// Anti-aliasing wanted (set by the quality level; shared by every scene).
  static inline bool fxaa = false;
  static void ResetStatics() { fxaa = false; }

  void OnCreate() override;
  /// Takes the camera, then FXAA or none as `fxaa` says.
  void Enable_AntiAnalising();
  void EnableFXAA();
  void DisableAntialising();
  /// Morphological anti-aliasing; leaves `fxaa` as it is.
  void EnableSMAA();

  static void Reflect(TypeBuilder<FXAA>& t);
};

}  // namespace fw::game
