// The event trigger (EnableDisable): which colliders set it off, its one-second window, the
// exit firing, the props it releases and takes away, the rotators it starts and stops.
#include <gtest/gtest.h>

#include "MechanismWorld.h"
#include "mechanisms/DestroyOverTime.h"
#include "mechanisms/EnableCorutine.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"

namespace fw::game::testing {
namespace {

// Shown once per firing: it counts its showings and hides itself again after each frame.
class Blinker : public Behaviour {
 public:
  // Goes up with each OnEnable, so the marker has to be inactive again before a further firing can
  // be counted; LateUpdate sees to that.
  int shown = 0;
  void OnEnable() override { ++shown; }
  void LateUpdate() override { gameObject()->SetActive(false); }
};

// The zone is 4 long, so it reaches from x 38 to 42, and OutOf's x 20 is well clear of it.
constexpr float kZoneX = 40.0f;

// Plain pointers to components living in the LevelWorld's scene; the struct owns neither, so use
// them only while that world exists.
struct TriggerSetup {
  EnableDisable* trigger = nullptr;
  Blinker* blinker = nullptr;
};

// A zone across the road at x 40 whose firings show a blinker.
TriggerSetup Trigger(LevelWorld& w) {
  // An ASSERT cannot be used here, since GoogleTest allows it only in functions returning void.
  EXPECT_TRUE(w.Load(LevelText(kRoad)));
  // Keeps the car at the height it is placed at, 3, which is also the zone's middle, so entries
  // and exits come from PlaceCar alone.
  w.body()->SetUseGravity(false);
  w.PlaceCar({0, 3, 0});
  GameObject* zone = Make("Event", {kZoneX, 3, 0});
  Zone(zone, {4, 6, 10});
  TriggerSetup s;
  s.trigger = zone->AddComponent<EnableDisable>();
  GameObject* marker = Make("Marker", {0, -20, 0});
  // Hidden before the Blinker is added, so that setting up does not count as a showing and `shown`
  // starts at 0.
  marker->SetActive(false);
  s.blinker = marker->AddComponent<Blinker>();
  s.trigger->enable = {marker};
  w.Frames(2);
  return s;
}

// Puts the car (body and wheels at once) into the zone, or well out of it.
void Into(LevelWorld& w) {
  w.PlaceCar({kZoneX, 3, 0});
  w.Frames(2);
}
// Each new entry needs this first: a car put into the zone while already inside it does not come
// in again.
void OutOf(LevelWorld& w) {
  w.PlaceCar({kZoneX - 20, 3, 0});
  w.Frames(2);
}

TEST(EventTrigger, FiresOnceASecondHoweverManyOfTheCarsCollidersComeIn) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  Into(w);
  EXPECT_EQ(s.blinker->shown, 1) << "the body and four wheels came in together: one firing";
  OutOf(w);
  Into(w);
  EXPECT_EQ(s.blinker->shown, 1) << "back within the second: refused";
  // Lets the window opened by the first firing run out. The car is still inside, so it must leave
  // and return to fire again.
  w.Seconds(1.0f);
  OutOf(w);
  Into(w);
  EXPECT_EQ(s.blinker->shown, 2) << "a second later it fires again";
}

TEST(EventTrigger, WithOnEnterOffTheCarFiresItByLeavingAndPropsStillByEntering) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  s.trigger->OnEnter = false;
  Into(w);
  EXPECT_EQ(s.blinker->shown, 0) << "the car coming in does nothing";

  // The prop is created inside the zone and stays there, so its appearance is the entry; the tag
  // makes it one the trigger accepts.
  GameObject* prop = Make("Prop", {kZoneX, 3, 0});
  prop->SetTag("Event");
  prop->AddComponent<Rigidbody>()->SetUseGravity(false);
  prop->AddComponent<SphereCollider>()->SetRadius(0.5f);
  w.Frames(2);
  EXPECT_EQ(s.blinker->shown, 1) << "a scripted prop fires it on entry";

  OutOf(w);
  // The prop fired the trigger only a few frames ago, so a one-second window on exits would have
  // refused this.
  EXPECT_EQ(s.blinker->shown, 2) << "the car's body leaving fires it, with no one-second wait";
  s.trigger->onlyPlayer = true;
  // Out and back in gives the prop a fresh entry, the same event that fired the trigger before
  // onlyPlayer was set.
  prop->transform()->SetPosition({kZoneX - 20, 3, 0});
  w.Frames(2);
  prop->transform()->SetPosition({kZoneX, 3, 0});
  w.Frames(2);
  EXPECT_EQ(s.blinker->shown, 2) << "onlyPlayer: props are ignored";
}

TEST(EventTrigger, LeavingThrowsPropsWithExactlyTheirForce) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  EnableDisable& t = *s.trigger;
  t.OnEnter = false;
  t.addForce = true;
  t.force = 50.0f;
  t.addExplosion = true;
  t.exploForce = 20.0f;
  t.addExplosionRight = true;  // not on the way out
  t.right_force = 90.0f;
  // Ten metres past the zone and high up, clear of the car, and without gravity, so its velocity
  // comes from the trigger's throw alone.
  Rigidbody* crate = KinematicBox(Make("Crate", {kZoneX + 10, 10, 0}), {1, 1, 1});
  crate->SetMass(10);
  crate->SetUseGravity(false);
  t.rigidbodyActivator = {crate};
  Into(w);
  EXPECT_TRUE(crate->isKinematic()) << "coming in does nothing";
  OutOf(w);
  EXPECT_FALSE(crate->isKinematic());
  // Impulse over mass: 50 / 10 = 5 upwards and 20 / 10 = 2 along z. The x part stays 0 because
  // right_force does not act on leaving.
  EXPECT_NEAR(crate->velocity().y, 5.0f, 1e-4f) << "no random share on the way out";
  EXPECT_NEAR(crate->velocity().z, 2.0f, 1e-4f);
  EXPECT_NEAR(crate->velocity().x, 0.0f, 1e-4f);
  EXPECT_TRUE(t.crushed);
  EXPECT_FALSE(t.GetComponent<BoxCollider>()->enabled());
}

TEST(EventTrigger, ASlowCarNeitherFiresNorUsesUpTheTrigger) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  s.trigger->speedCheck = true;
  s.trigger->speed = 10.0f;
  // Switches the zone's collider off after a firing. The slow pass at 5, under the limit of 10,
  // must leave it on, or the pass at 15 could not fire.
  s.trigger->destroyTrigger = true;
  w.PlaceCar({kZoneX, 3, 0}, {5, 0, 0});
  w.Frames(2);
  EXPECT_EQ(s.blinker->shown, 0);
  EXPECT_TRUE(s.trigger->GetComponent<BoxCollider>()->enabled());
  OutOf(w);
  w.PlaceCar({kZoneX, 3, 0}, {15, 0, 0});
  w.Frames(1);
  EXPECT_EQ(s.blinker->shown, 1);
  EXPECT_FALSE(s.trigger->GetComponent<BoxCollider>()->enabled()) << "used up";
}

TEST(EventTrigger, ReleasedPropsGoWhenTheTriggerFiresASecondTime) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  EnableDisable& t = *s.trigger;
  // The delay between the second firing and the props' going, not a countdown from the first.
  t.timer = 2.0f;
  t.addForce = true;
  t.force = 100.0f;
  std::vector<Rigidbody*> props;
  for (int i = 0; i < 3; ++i) {
    GameObject* crate = Make("Crate", {kZoneX + 10 + 2 * i, 1, 0});
    // Being children of the trigger is what makes the crates vanish with it: hiding the parent
    // makes them inactive in the hierarchy.
    crate->transform()->SetParent(t.transform(), true);
    props.push_back(KinematicBox(crate, {1, 1, 1}));
    props.back()->SetMass(10);
    props.back()->SetUseGravity(false);
    t.rigidbodyActivator.push_back(props.back());
  }
  w.Frames(1);

  // The throws to come: each crate its own draw, 0.1 to 1.1 of the impulse. The car's body and
  // wheels all come in at once, and a second firing in that frame would throw them again.
  const RandomGenerator::State before = Random::state();
  // Predicts the trigger's draws by making them first, one per crate in list order. A draw of 0.4
  // gives a share of 0.5, an impulse of 50 and, at mass 10, a speed of 5.
  std::vector<float> shares;
  for (size_t i = 0; i < props.size(); ++i)
    shares.push_back(Random::value() + 0.1f);
  // Rewinds the generator so the trigger draws the same numbers. Any other draw between here and
  // the throw would shift them and break the comparison.
  Random::SetState(before);
  Into(w);
  for (size_t i = 0; i < props.size(); ++i) {
    EXPECT_FALSE(props[i]->isKinematic());
    EXPECT_NEAR(props[i]->velocity().y, t.force * shares[i] / 10.0f, 1e-4f) << "crate " << i;
  }
  EXPECT_TRUE(t.crushed);
  EXPECT_FALSE(t.GetComponent<BoxCollider>()->enabled()) << "its zone is spent once props fly";
  // One second more than the timer, so a removal wrongly begun by the first firing would show.
  w.Seconds(t.timer + 1.0f);
  EXPECT_TRUE(t.gameObject()->activeSelf()) << "one firing: the props stay";

  // Called directly because the zone's collider is now off and the car could not set it off by
  // driving in.
  t.ActivateTrigger();  // a second firing (as a checkpoint restart replays the trigger)
  // 1.9 s and then 0.2 s more bracket the two-second timer.
  w.Seconds(t.timer - 0.1f);
  EXPECT_TRUE(t.gameObject()->activeSelf());
  w.Seconds(0.2f);
  EXPECT_FALSE(t.gameObject()->activeSelf()) << "the trigger and its props are gone";
  EXPECT_FALSE(props[0]->gameObject()->activeInHierarchy());
}

TEST(EventTrigger, StartsItsRotatorsOnlyTheFirstTimeAndStopsTheOthersEveryTime) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  auto* started = Make("Gear", {kZoneX, 10, 0})->AddComponent<SimpleRotate>();
  started->SetEnabled(false);
  auto* stopped = Make("Drum", {kZoneX, 12, 0})->AddComponent<SimpleRotate>();
  s.trigger->rotators = {started};
  s.trigger->disable_rotators = {stopped};
  Into(w);
  EXPECT_TRUE(started->enabled());
  EXPECT_FALSE(stopped->enabled());
  EXPECT_TRUE(s.trigger->rotatorsActivated);

  // Puts both rotators back in the opposite state, so the second firing shows which of the two
  // lists it still acts on.
  started->SetEnabled(false);  // something else stopped it meanwhile
  stopped->SetEnabled(true);
  w.Seconds(1.0f);
  OutOf(w);
  Into(w);
  EXPECT_EQ(s.blinker->shown, 2);
  EXPECT_FALSE(started->enabled()) << "rotators start at the first firing only";
  EXPECT_FALSE(stopped->enabled()) << "disable_rotators stop at every firing";
}

TEST(EventTrigger, DelayedActivationWaitsItsTimeOnce) {
  LevelWorld w;
  TriggerSetup s = Trigger(w);
  GameObject* late = Make("Late", {0, -30, 0});
  late->SetActive(false);
  s.trigger->waitAndEnable = true;
  s.trigger->waitTime = 1.5f;
  s.trigger->enableAfterWaiting = late;
  Into(w);
  // Cleared at the firing, while the wait is still running; this is what keeps a later firing from
  // starting another wait.
  EXPECT_FALSE(s.trigger->waitAndEnable);
  w.Seconds(1.4f);
  EXPECT_FALSE(late->activeSelf());
  w.Seconds(0.2f);
  EXPECT_TRUE(late->activeSelf());
}

// Despite their names both methods do the same here: the object stays hidden until the timer has
// run and is then shown. Each pass gets a world of its own, so the first timer cannot help the
// second.
TEST(EventTriggerTimers, EnableCorutineShowsItsObjectAfterItsTimeEitherWay) {
  for (bool viaDisable : {false, true}) {
    SCOPED_TRACE(viaDisable ? "DisableGameobject" : "EnableGameobject");
    LevelWorld w;
    ASSERT_TRUE(w.Load(LevelText(kRoad)));
    GameObject* object = Make("Object", {0, -30, 0});
    object->SetActive(false);
    auto* timer = Make("Timer", {0, -30, 0})->AddComponent<EnableCorutine>();
    timer->_object = object;
    timer->timer = 0.5f;
    w.Frames(1);
    if (viaDisable) {
      timer->DisableGameobject();
    } else {
      timer->EnableGameobject();
    }
    w.Seconds(0.4f);
    EXPECT_FALSE(object->activeSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(object->activeSelf());
  }
}

TEST(EventTriggerTimers, DestroyOverTimeDestroysOrHidesItsObject) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* doomed = Make("Doomed", {0, -30, 0});
  doomed->AddComponent<DestroyOverTime>()->timer = 0.5f;
  GameObject* hidden = Make("Hidden", {0, -30, 0});
  auto* hide = hidden->AddComponent<DestroyOverTime>();
  hide->disable = true;
  hide->timer = 0.1f;
  // A Ref can be asked after the object is destroyed and then reads false; the raw pointer could
  // not tell.
  const Ref<GameObject> doomedRef = doomed;
  w.Frames(1);
  EXPECT_TRUE(hidden->activeSelf()) << "hidden one frame after it starts";
  w.Frames(1);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hide->enabled()) << "switched off with its object, for good";
  hidden->SetActive(true);
  // Outlasts both timers: the 0.5 s after which the doomed object goes, and the 0.1 s that would
  // hide the other one again if its countdown restarted.
  w.Seconds(1.0f);
  EXPECT_TRUE(hidden->activeSelf()) << "showing it again does not restart the countdown";
  EXPECT_FALSE(doomedRef) << "destroyed once its time ran out";
}

}  // namespace
}  // namespace fw::game::testing
