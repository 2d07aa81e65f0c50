#pragma once
// The adaptive resolution: while the frame rate is low it takes the shadows back first (fast)
// and then the render scale; while it is high it gives the render scale back first (slowly)
// and then the shadows. Once the render scale has sat at its floor for 5 s of game time it
// switches the frame-rate caps on and the bloom off. Dormant until the scene activates its
// object.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class FPSCounter;
class FpsLock;
class PostProcessOptimizer;

class DinamicResolution : public Behaviour {
 public:
  /// A downgrade lowers the render scale only while it is above this (and never below
  /// minRenderScale).
  static constexpr float kDowngradeScaleFloor = 0.5f;
  static constexpr float kLowFps = 30.0f;
  static constexpr float kHighFps = 50.0f;
  static constexpr float kLockSeconds = 5.0f;

  Ref<FPSCounter> fps;
  Ref<FpsLock> fps_lock;
  Ref<PostProcessOptimizer> postProcessOptimiser;
  float maxShadowDistance = 100.0f;
  float minRenderScale = 0.7f;
  int fps_debug = 0;
  float lockTimer = kLockSeconds;

  void OnStart() override;
  void Update() override;

  void Downgrade();
  void Upgrade();
  void RenderScalePlus();
  void RenderScaleMinus();
  void ShadowDistancePlus();
  void ShadowDistanceMinus();

  static void Reflect(TypeBuilder<DinamicResolution>& t);
};

}  // namespace fw::game
