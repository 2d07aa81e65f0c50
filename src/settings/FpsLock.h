#pragma once
// Frame-rate caps: once enabled, each cap the scene asks for is applied a second later (the
// target frame rate and the vertical sync). Dormant until the adaptive resolution (or the
// scene) enables it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class FPSCounter;

class FpsLock : public Behaviour {
 public:
  bool fifteen = false;
  bool thirty = false;
  bool sixty = false;
  bool one_hundred_twenty = false;
  bool one_hundred_sixty_five = false;
  bool changeFPS_limit = false;
  Ref<FPSCounter> counterFps;
  /// The caps of this enabling were started.
  bool isActive = false;

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

  /// Measures for 3 s, then caps at the rate the machine reaches (a routine nothing in the
  /// game starts; for tuning).
  Routine FPS_limit();

  static void Reflect(TypeBuilder<FpsLock>& t);

 private:
  Routine Cap(int framesPerSecond, int vSyncCount, bool log);
};

}  // namespace fw::game
