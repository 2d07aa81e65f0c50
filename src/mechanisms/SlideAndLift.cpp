#include "mechanisms/SlideAndLift.h"

#include "mechanisms/SimpleRotate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void SlideAndLift::OnStart() {
  rb = GetComponent<Rigidbody>();
  pos = transform()->position();
}

void SlideAndLift::OnEnable() {
  for (const Ref<SimpleRotate>& gear : gears) {
    if (gear) gear->SetEnabled(true);
  }
  if (start) start->Play();
}

void SlideAndLift::PhysicsUpdate() {
  const float dt = Time::fixedDeltaTime();
  zCruve = Curve({{0.0f, startSpeed}, {0.2f, middleSpeed}, {0.8f, middleSpeed}, {1.0f, endSpeed}});
  if (timer < 1.0f) {
    // The curve is seconds per whole travel: a value of 5 passes that stretch at the pace of
    // one travel in 5 s.
    timer += dt / zCruve.Evaluate(timer);
    const float t = Mathf::Clamp01(timer);
    const Vector3 target =
        done ? pos + (destination - pos) * t : destination + (pos - destination) * t;
    if (rb) rb->MovePosition(target);
  } else if (repeat) {
    timePause += dt;
    if (timePause > pauseTime) {
      timer = 0.0f;
      timePause = 0.0f;
      done = !done;
    }
  } else {
    StopGears();
  }
  if (!repeat && (transform()->position() - destination).sqrMagnitude() < 1e-10f) {
    if (end) end->Play();
    if (start) start->Stop();
    // The steps' sum can bring it to its destination a hair before the travel counts as done:
    // the gears stop with the platform, not a step later, or they would turn on for ever.
    StopGears();
    SetEnabled(false);
  }
}

void SlideAndLift::StopGears() {
  for (const Ref<SimpleRotate>& gear : gears) {
    if (gear) gear->SetEnabled(false);
  }
}

void SlideAndLift::Reflect(TypeBuilder<SlideAndLift>& t) {
  t.Field("rb", &SlideAndLift::rb);
  t.Field("timer", &SlideAndLift::timer);
  t.Field("pos", &SlideAndLift::pos);
  t.Field("destination", &SlideAndLift::destination);
  t.Field("gears", &SlideAndLift::gears);
  t.Field("zCruve", &SlideAndLift::zCruve);
  t.Field("startSpeed", &SlideAndLift::startSpeed);
  t.Field("middleSpeed", &SlideAndLift::middleSpeed);
  t.Field("endSpeed", &SlideAndLift::endSpeed);
  t.Field("repeat", &SlideAndLift::repeat);
  t.Field("pauseTime", &SlideAndLift::pauseTime);
  t.Field("start", &SlideAndLift::start);
  t.Field("end", &SlideAndLift::end);
  t.Field("timePause", &SlideAndLift::timePause);
  t.Field("done", &SlideAndLift::done);
}

}  // namespace fw::game
