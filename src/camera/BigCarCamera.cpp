/*
 * Eases the camera's local position a step each frame, towards the anchor while at least one of
 * four menu panels is shown and towards zero otherwise.
 */
#include "camera/BigCarCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Easing.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// Closer than this the camera counts as home, so it stops nudging by ever smaller amounts.
constexpr float kAtRestSqr = 1e-10f;

}  // namespace

void BigCarCamera::Update() {
  Transform* self = transform();
  const float dt = Time::deltaTime();
  const Vector3 local = self->localPosition();
  if (Shown(carSelect) || Shown(mainMenu) || Shown(settings) || Shown(credits)) {
    // With a panel open but no anchor set, the camera holds its place instead of easing home.
    if (cameraOffSetAnhor) {
      self->SetLocalPosition(Easing::Ease(local, cameraOffSetAnhor->localPosition(), dt));
    }
  } else if (local.sqrMagnitude() >= kAtRestSqr) {
    // The squared limit of 1e-10 is a distance of 0.00001 units; nearer than that the position is
    // no longer written.
    self->SetLocalPosition(Easing::Ease(local, Vector3::zero(), dt));
  }
}

void BigCarCamera::Reflect(TypeBuilder<BigCarCamera>& t) {
  t.Field("cameraOffSetAnhor", &BigCarCamera::cameraOffSetAnhor);
  t.Field("carSelect", &BigCarCamera::carSelect);
  t.Field("mainMenu", &BigCarCamera::mainMenu);
  t.Field("settings", &BigCarCamera::settings);
  t.Field("credits", &BigCarCamera::credits);
}

}  // namespace fw::game
