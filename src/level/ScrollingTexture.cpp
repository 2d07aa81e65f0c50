#include "level/ScrollingTexture.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game {

void ScrollingTexture::Update() {
  if (!target || !target->sharedMaterial()) return;
  // Set from the clock rather than stepped, so several surfaces sharing the material (and
  // each with a scroller) still flow at one speed. Kept within one repeat of the texture: a
  // large offset would lose precision on the GPU.
  const double t = Time::time();
  auto wrap = [t](float perSecond) {
    const double v = perSecond * t;
    return static_cast<float>(v - std::floor(v));
  };
  target->sharedMaterial()->mainTextureOffset = Vector2(wrap(speed.x), wrap(speed.y));
}

void ScrollingTexture::Reflect(TypeBuilder<ScrollingTexture>& t) {
  t.Field("target", &ScrollingTexture::target);
  t.Field("speed", &ScrollingTexture::speed);
}

}  // namespace fw::game
