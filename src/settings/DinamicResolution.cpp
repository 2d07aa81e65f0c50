/*
 * Trades picture quality for speed a little each frame: Update reads the rate from the counter and
 * moves the shared pipeline settings one small step down or up. The steps scale with the frame's
 * time, so their pace does not depend on the frame rate. Once the render scale has stayed at its
 * minimum long enough, the caps and the bloom switch follow, each skipped when its component is
 * absent.
 */
#include "settings/DinamicResolution.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "settings/FPSCounter.h"
#include "settings/FpsLock.h"
#include "settings/PostProcessOptimizer.h"

namespace fw::game {
namespace {

// A reference, so the steps below write straight into the settings that the quality level also
// sets.
RenderPipelineSettings& Pipeline() {
  return RenderPipelineSettings::Current();
}

}  // namespace

void DinamicResolution::OnStart() {
  gameObject()->SetActive(false);
  fps = gameObject()->GetComponent<FPSCounter>();
  fps_lock = gameObject()->GetComponent<FpsLock>();
  postProcessOptimiser = gameObject()->GetComponent<PostProcessOptimizer>();
}

void DinamicResolution::Update() {
  // Without a counter the rate reads as 0 and counts as low. From 30 to 49 neither branch runs,
  // which keeps the settings from swinging around a single limit.
  fps_debug = fps ? fps->FramesPerSec() : 0;
  if (fps_debug < kLowFps)
    Downgrade();
  else if (fps_debug >= kHighFps)
    Upgrade();

  if (Time::timeScale() == 0.0f) return;
  // The exact comparison works because RenderScaleMinus ends on minRenderScale itself. Any other
  // scale restarts the countdown.
  if (Pipeline().renderScale != minRenderScale) {
    lockTimer = kLockSeconds;
    return;
  }
  lockTimer -= Time::deltaTime();
  // The timer is not restarted here, so both calls repeat each unpaused frame while the scale
  // stays at its minimum; FpsLock itself starts its caps once per enabling.
  if (lockTimer < 0.0f) {
    if (fps_lock) fps_lock->SetEnabled(true);
    if (postProcessOptimiser) postProcessOptimiser->DisableBloom();
  }
}

// A scale of 0.5 is left alone: RenderScaleMinus would lift it to the default minimum of 0.7.
void DinamicResolution::Downgrade() {
  if (Pipeline().shadowDistance > 0.0f)
    ShadowDistanceMinus();
  else if (Pipeline().renderScale > kDowngradeScaleFloor)
    RenderScaleMinus();
}

void DinamicResolution::Upgrade() {
  if (Pipeline().renderScale < 1.0f)
    RenderScalePlus();
  else if (Pipeline().shadowDistance < maxShadowDistance)
    ShadowDistancePlus();
}

void DinamicResolution::ShadowDistanceMinus() {
  float& d = Pipeline().shadowDistance;
  // 20 units a second: 100 is gone in 5 s, while ShadowDistancePlus needs 100 s to bring it back.
  if (d > 0.0f) d -= 20.0f * Time::deltaTime();
  if (d <= 0.0f) d = 0.0f;
}

void DinamicResolution::RenderScaleMinus() {
  float& s = Pipeline().renderScale;
  if (s > minRenderScale) s -= Time::deltaTime();
  if (s < minRenderScale) s = minRenderScale;
}

void DinamicResolution::RenderScalePlus() {
  float& s = Pipeline().renderScale;
  // A tenth of the downward speed: 0.7 to 1.0 takes 3 s, the way down 0.3 s.
  if (s < 1.0f) s += Time::deltaTime() / 10.0f;
  if (s > 1.0f) s = 1.0f;
}

// Called directly, this cuts a longer distance such as 200 to maxShadowDistance; Upgrade does not
// call it in that case.
void DinamicResolution::ShadowDistancePlus() {
  float& d = Pipeline().shadowDistance;
  if (d < maxShadowDistance) d += Time::deltaTime();
  if (d > maxShadowDistance) d = maxShadowDistance;
}

void DinamicResolution::Reflect(TypeBuilder<DinamicResolution>& t) {
  t.Field("fps", &DinamicResolution::fps);
  t.Field("fps_lock", &DinamicResolution::fps_lock);
  t.Field("postProcessOptimiser", &DinamicResolution::postProcessOptimiser);
  t.Field("maxShadowDistance", &DinamicResolution::maxShadowDistance);
  t.Field("minRenderScale", &DinamicResolution::minRenderScale);
  t.Field("fps_debug", &DinamicResolution::fps_debug);
  t.Field("lockTimer", &DinamicResolution::lockTimer);
  t.Operation("Downgrade", &DinamicResolution::Downgrade);
  t.Operation("Upgrade", &DinamicResolution::Upgrade);
  t.Operation("RenderScalePlus", &DinamicResolution::RenderScalePlus);
  t.Operation("RenderScaleMinus", &DinamicResolution::RenderScaleMinus);
  t.Operation("ShadowDistancePlus", &DinamicResolution::ShadowDistancePlus);
  t.Operation("ShadowDistanceMinus", &DinamicResolution::ShadowDistanceMinus);
}

}  // namespace fw::game
