/*
 * Moves the menu camera by running ten flights, each with its own flag and timer, through one
 * shared Step. A request raises a flag; LateUpdate then builds the poses for the frame and offers
 * each flight a step. Several flights start or end at the pose held in startPos and startRot, so
 * RotPositionSet has to run while the camera stands where they should begin or return.
 */
#include "menu/FromCarToLevels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace fw::game {

void FromCarToLevels::CarsToLevels() {
  // The switch is reached by method name because the reference is a plain Behaviour; its concrete
  // type is not needed here.
  carsToLevels = true;
  // The strip draws sharp edges of its own; the anti-aliasing switch (the quality settings)
  // goes off on the way there and comes back with the quality setting.
  if (antianalising) TypeRegistry::Call(*antianalising, "DisableAntialising");
}

void FromCarToLevels::LevelsToCars() {
  levelsToCars = true;
  if (antianalising) TypeRegistry::Call(*antianalising, "Enable_AntiAnalising");
}

// This flight ends with End::Stay, so nothing here lowers starRace again and flying() stays true
// from this call on.
void FromCarToLevels::StartRace() {
  starRace = true;
  if (StartRaceCanvas) StartRaceCanvas->SetActive(true);
}

// The saved pose is read again every frame, so a call during a flight that uses it moves that
// flight's start or end point at once.
void FromCarToLevels::RotPositionSet() {
  startPos = transform()->position();
  startRot = transform()->rotation();
}

void FromCarToLevels::ResetTimers() {
  // Zeroing the timer of a flight whose flag is still up makes that flight start over from its
  // first pose.
  timer1 = timer2 = timer3 = timer4 = timer5 = timer6 = timer7 = timer8 = timer9 = 0.0f;
}

void FromCarToLevels::DisableRotator() {
  if (rotarot) rotarot->SetEnabled(false);
}

// Looks at the flags alone, so a flight counts from its request, before its first step, until its
// end action lowers the flag.
bool FromCarToLevels::flying() const {
  return carsToLevels || levelsToCars || startToCars || carsToStart || starRace || credits ||
         noCredits || settings || noSettings || alternativeStart;
}

void FromCarToLevels::Step(bool& flag, float& timer, const Pose& from, const Pose& to, float step,
                           bool disableRotator, End end) {
  // A missing anchor leaves flag and timer untouched: the request stays pending and the flight
  // begins once both poses are valid.
  if (!flag || !from.valid || !to.valid) return;
  // The end action runs on the call after the timer has passed 1. With a step of 0.25, four calls
  // bring the timer to 1.0, the fifth still moves the camera and makes it 1.25, and the sixth ends
  // the flight.
  if (timer <= 1.0f) {
    timer += step;
    // `smooth` has to be at least 1 for the camera to be sure of reaching the target. At 2 it
    // arrives when the timer is 0.5, and the clamp holds it there for the rest.
    const float t = Mathf::Clamp01(smooth * timer);
    transform()->SetPositionAndRotation(Vector3::Slerp(from.position, to.position, t),
                                        Quaternion::Slerp(from.rotation, to.rotation, t));
    // Repeated on every step, so an orbit switched on in mid-flight is off again at the next one.
    if (disableRotator) DisableRotator();
    return;
  }
  // Flag and timer are kept, so later calls end here without writing the pose, unless the timer is
  // zeroed.
  if (end == End::Stay) return;
  // The orbit resumes only after the last step, so it does not pull at the camera during the
  // flight.
  if (end == End::ClearAndRotate && rotarot) rotarot->SetEnabled(true);
  flag = false;
  timer = 0.0f;
}

void FromCarToLevels::LateUpdate() {
  const float dt = Time::deltaTime();
  // A missing anchor becomes a Pose with `valid` false, which Step turns away.
  auto at = [](const Ref<Transform>& t) {
    return t ? Pose{t->position(), t->rotation(), true} : Pose{};
  };
  // Counted as valid without a check; before RotPositionSet has run it is whatever the two fields
  // were given.
  const Pose saved{startPos, startRot, true};
  const Pose levels = at(levelSelectAnchor), menu = at(mainMenuAnchor);
  const Pose credit = at(creditsAnchor), setting = at(settingsAnhor);

  // In this order, every frame; a later flight asked for in the same frame wins the pose.
  Step(carsToLevels, timer1, saved, levels, dt, true, End::Clear);
  Step(levelsToCars, timer2, levels, saved, dt, false, End::ClearAndRotate);
  Step(startToCars, timer3, menu, at(carSelectAcnhor), dt, false, End::ClearAndRotate);
  Step(carsToStart, timer4, saved, menu, dt, true, End::Clear);
  // A tenth of the frame time makes the timer take about 10 seconds to pass 1.
  Step(starRace, timer5, levels, at(startRacingAnchor), dt / 10.0f, false, End::Stay);
  Step(credits, timer6, menu, credit, dt, true, End::Clear);
  Step(noCredits, timer7, credit, menu, dt, true, End::Clear);
  Step(settings, timer8, menu, setting, dt, true, End::Clear);
  Step(noSettings, timer9, setting, menu, dt, true, End::Clear);
  // A third of the frame time gives about 3 seconds.
  Step(alternativeStart, timer10, at(alternativeStartAnchor), menu, dt / 3.0f, true, End::Clear);
}

void FromCarToLevels::Reflect(TypeBuilder<FromCarToLevels>& t) {
  t.Field("levelSelectAnchor", &FromCarToLevels::levelSelectAnchor);
  // The registered names are plain strings, so renaming a member does not rename its entry.
  t.Field("carSelectAcnhor", &FromCarToLevels::carSelectAcnhor);
  t.Field("mainMenuAnchor", &FromCarToLevels::mainMenuAnchor);
  t.Field("startRacingAnchor", &FromCarToLevels::startRacingAnchor);
  t.Field("creditsAnchor", &FromCarToLevels::creditsAnchor);
  t.Field("settingsAnhor", &FromCarToLevels::settingsAnhor);
  t.Field("smooth", &FromCarToLevels::smooth);
  t.Field("rotarot", &FromCarToLevels::rotarot);
  t.Field("startPos", &FromCarToLevels::startPos);
  t.Field("startRot", &FromCarToLevels::startRot);
  t.Field("timer1", &FromCarToLevels::timer1);
  t.Field("timer2", &FromCarToLevels::timer2);
  t.Field("timer3", &FromCarToLevels::timer3);
  t.Field("timer4", &FromCarToLevels::timer4);
  t.Field("timer5", &FromCarToLevels::timer5);
  t.Field("timer6", &FromCarToLevels::timer6);
  t.Field("timer7", &FromCarToLevels::timer7);
  t.Field("timer8", &FromCarToLevels::timer8);
  t.Field("timer9", &FromCarToLevels::timer9);
  t.Field("timer10", &FromCarToLevels::timer10);
  t.Field("startToCars", &FromCarToLevels::startToCars);
  t.Field("carsToStart", &FromCarToLevels::carsToStart);
  t.Field("carsToLevels", &FromCarToLevels::carsToLevels);
  t.Field("levelsToCars", &FromCarToLevels::levelsToCars);
  t.Field("starRace", &FromCarToLevels::starRace);
  t.Field("credits", &FromCarToLevels::credits);
  t.Field("noCredits", &FromCarToLevels::noCredits);
  t.Field("settings", &FromCarToLevels::settings);
  t.Field("noSettings", &FromCarToLevels::noSettings);
  t.Field("StartRaceCanvas", &FromCarToLevels::StartRaceCanvas);
  t.Field("alternativeStart", &FromCarToLevels::alternativeStart);
  t.Field("alternativeStartAnchor", &FromCarToLevels::alternativeStartAnchor);
  t.Field("antianalising", &FromCarToLevels::antianalising);
  t.Operation("StartToCars", &FromCarToLevels::StartToCars);
  t.Operation("CarsToStart", &FromCarToLevels::CarsToStart);
  t.Operation("CarsToLevels", &FromCarToLevels::CarsToLevels);
  t.Operation("LevelsToCars", &FromCarToLevels::LevelsToCars);
  t.Operation("MenuToCredits", &FromCarToLevels::MenuToCredits);
  t.Operation("CreditsToMenu", &FromCarToLevels::CreditsToMenu);
  t.Operation("MenuToSettings", &FromCarToLevels::MenuToSettings);
  t.Operation("SettingsToMenu", &FromCarToLevels::SettingsToMenu);
  t.Operation("StartRace", &FromCarToLevels::StartRace);
  t.Operation("RotPositionSet", &FromCarToLevels::RotPositionSet);
  t.Operation("ResetTimers", &FromCarToLevels::ResetTimers);
  t.Operation("DisableRotator", &FromCarToLevels::DisableRotator);
}

}  // namespace fw::game
