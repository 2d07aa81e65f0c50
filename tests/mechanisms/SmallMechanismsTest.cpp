// The mechanisms of one rule each: the ramp helper's speed check, the button's slow-down, the
// circle ramp's hold, the settling of bridges and pontoons, the push that sets a prop turning,
// the crane's hook and its world-z test, the lift's trigger, the carrying deck's variants, the
// car's press and grinder parts, and road cars that crash or not by what they meet.
#include <gtest/gtest.h>

#include <cmath>

#include "MechanismWorld.h"
#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "mechanisms/AddRotForce.h"
#include "mechanisms/CarPress.h"
#include "mechanisms/CircleRampPart.h"
#include "mechanisms/CircleRampRotator.h"
#include "mechanisms/Conveyor.h"
#include "mechanisms/CraneLift.h"
#include "mechanisms/Movebridge.h"
#include "mechanisms/Parent.h"
#include "mechanisms/ParentFollowAni.h"
#include "mechanisms/PontoneFixVelocity.h"
#include "mechanisms/RampHelper.h"
#include "mechanisms/RotateRamp.h"
#include "mechanisms/SimpleMove.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SimpleSetRot.h"
#include "mechanisms/SlideAndLift.h"
#include "mechanisms/SlideAndLiftTrigger.h"
#include "mechanisms/UnparentOnEnable.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Time.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/CarController.h"

namespace fw::game::testing {
namespace {

// Centre of the zones that the car is sent through. Into() counts on it, so a zone placed
// elsewhere would be missed.
constexpr float kZoneX = 40.0f;

// The stand-in car on the road, floating (no gravity, no drag) so a test sets its motion.
void Floating(LevelWorld& w) {
  // With gravity and drag off, a speed given to the car stays as it is until a mechanism changes
  // it. That is what allows the tight tolerances in the tests below.
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  w.body()->SetUseGravity(false);
  w.body()->SetDrag(0.0f);
  // At a height of 3 m the car passes through the middle of the usual zone, which is 6 m tall and
  // centred at the same height, without touching the road.
  w.PlaceCar({0, 3, 0});
  w.Frames(2);
}

// Sends the car into a zone at x 40 at `speed` along the road.
void Into(LevelWorld& w, float speed) {
  // Starts 4 m before the centre, outside a zone 1 m thick, so that the car really enters it. The
  // run ends as the car's middle passes the centre; with the limit of 2 s the speed has to be
  // above 2 m/s.
  w.PlaceCar({kZoneX - 4.0f, 3, 0}, {speed, 0, 0});
  w.RunUntil([&] { return w.carRoot()->position().x > kZoneX; }, 2.0f);
}

// One pass through the helper's zone: the speed the car comes with and what is expected
// afterwards.
struct HelperCase {
  RampHelper::Mode mode;
  float speed;
  float after;  ///< the car's speed after the pass
  // Expected value of wasActivated, which in Debug mode is set even though the speed is left
  // alone.
  bool disarmed;
};

class RampHelperPass : public ::testing::TestWithParam<HelperCase> {};

TEST_P(RampHelperPass, EvensOutOnlyASpeedNearItsTarget) {
  const HelperCase c = GetParam();
  LevelWorld w;
  Floating(w);
  GameObject* zone = Make("Helper", {kZoneX, 3, 0});
  Zone(zone, {1, 6, 10});
  auto* helper = zone->AddComponent<RampHelper>();
  helper->mode = c.mode;
  w.Frames(1);
  Into(w, c.speed);
  // The speed measured is the one the car came with, before any correction, and it is recorded
  // even when the pass changes nothing.
  EXPECT_NEAR(helper->exitSpeed, c.speed, 1e-3f);
  EXPECT_NEAR(w.body()->velocity().x, c.after, 1e-3f);
  EXPECT_NEAR(w.body()->velocity().y, 0.0f, 1e-3f) << "the direction is kept";
  EXPECT_EQ(helper->wasActivated, c.disarmed);
}

// The target is 50: 52 and 46 are both brought to it, while 56 is too far above and passes
// untouched with the helper still armed. In Debug mode 52 counts as a hit but stays 52.
INSTANTIATE_TEST_SUITE_P(Passes, RampHelperPass,
                         ::testing::Values(HelperCase{RampHelper::Mode::Work, 56.0f, 56.0f, false},
                                           HelperCase{RampHelper::Mode::Work, 52.0f, 50.0f, true},
                                           HelperCase{RampHelper::Mode::Work, 46.0f, 50.0f, true},
                                           HelperCase{RampHelper::Mode::Debug, 52.0f, 52.0f,
                                                      true}));

// A controller with the parameters the level's machines are driven by.
std::shared_ptr<const AnimatorController> MachineController() {
  // The single state has no transitions, so a parameter keeps what a mechanism wrote and the test
  // can read it straight back.
  auto c = std::make_shared<AnimatorController>();
  AnimatorParameter active;
  active.name = "isActive";
  active.type = AnimatorParameterType::Bool;
  c->parameters = {active, {"Enter", AnimatorParameterType::Trigger}};
  AnimatorState idle;
  idle.name = "Idle";
  c->states = {idle};
  return c;
}

Animator* MachineAnimator(const std::string& name) {
  // The machine is only an animator to be read, so it is put 30 m below the road, away from the
  // car.
  auto* animator = Make(name, {0, -30, 0})->AddComponent<Animator>();
  animator->SetController(MachineController());
  return animator;
}

TEST(RotateRampButton, TiltsItsRampAndTakesTheEdgeOffAFastCar) {
  // One speed above the limit of 20 and one below it, each in a fresh level because the button has
  // already been used after a pass.
  for (float speed : {25.0f, 15.0f}) {
    SCOPED_TRACE(speed);
    LevelWorld w;
    Floating(w);
    GameObject* zone = Make("Button", {kZoneX, 3, 0});
    Zone(zone, {1, 6, 10});
    auto* button = zone->AddComponent<RotateRamp>();
    button->ramp = MachineAnimator("Ramp");
    button->meh = MachineAnimator("Mechanism");
    button->velocityLower = true;
    w.Frames(1);
    Into(w, speed);
    EXPECT_TRUE(button->ramp->GetBool("isActive"));
    EXPECT_TRUE(button->meh->GetBool("isActive"));
    // Above 20 m/s the car keeps 30 percent of its speed: 25 becomes 7.5, while 15 stays 15.
    EXPECT_NEAR(w.body()->velocity().x, speed > 20.0f ? speed * 0.3f : speed, 1e-3f);
  }
  LevelWorld w;
  Floating(w);
  GameObject* zone = Make("Button", {kZoneX, 3, 0});
  Zone(zone, {1, 6, 10});
  auto* lower = zone->AddComponent<RotateRamp>();
  lower->ramp = MachineAnimator("Ramp");
  // Raised beforehand; otherwise the parameter would be false from the start and the check below
  // would prove nothing.
  lower->ramp->SetBool("isActive", true);
  lower->inverse = true;
  w.Frames(1);
  Into(w, 10.0f);
  EXPECT_FALSE(lower->ramp->GetBool("isActive")) << "an inverse button lowers the ramp";
}

TEST(CircleRamp, ATouchedPanelHoldsAGroundedCarForASecond) {
  LevelWorld w;
  Floating(w);
  GameObject* zone = Make("Hold", {kZoneX, 8, 0});
  // The zone covers x 25 to 55 and y 0 to 16, large enough to hold both the panel and the place
  // the car is moved to afterwards.
  Zone(zone, {30, 16, 10});
  auto* hold = zone->AddComponent<CircleRampRotator>();
  hold->power = -8.0f;
  // A panel tilted 30 degrees, in the zone, that the car touches.
  GameObject* panel = Make("Panel", {kZoneX, 1.5f, 0});
  panel->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
  panel->AddComponent<BoxCollider>()->SetSize({3, 0.3f, 4});
  // The panel only reports the touch; the hold it points to does the pushing.
  panel->AddComponent<CircleRampPart>()->main = hold;
  w.car()->grounded = true;  // the stand-in car reports what a test says
  w.PlaceCar({kZoneX, 2.6f, 0});
  w.Frames(3);
  ASSERT_TRUE(hold->isActivated);
  EXPECT_TRUE(hold->onTrigger);
  // The touch hands the panel's up axis to the hold, here about (-0.5, 0.87, 0) for a tilt of 30
  // degrees.
  const Vector3 up = panel->transform()->up();
  EXPECT_NEAR((hold->velocity - up).magnitude(), 0.0f, 1e-5f);
  // Away from the panel, high in the zone: pushed along the panel's up axis, at full
  // strength while the player gives no throttle.
  w.PlaceCar({kZoneX - 10.0f, 12, 0});
  // x 30, y 12 is off the panel but inside the zone, so no new touch renews the hold while its
  // push is measured.
  w.Frames(1);
  const float started = static_cast<float>(Time::time());
  // The second is started afresh here, so that the frames spent on the panel don't shorten it.
  hold->timer = 1.0f;
  w.Seconds(0.5f);
  const Vector3 v = w.body()->velocity();
  // Power acts as an acceleration: -8 for half a second gives about -4 m/s along the axis. The
  // elapsed time is read from the clock because the frames needn't add up to exactly half a
  // second.
  EXPECT_NEAR(Vector3::Dot(v, up), -8.0f * (static_cast<float>(Time::time()) - started), 0.5f);
  // This vector is the up axis turned a quarter in the road's plane, so the car's speed along it
  // must stay near zero.
  EXPECT_NEAR(Vector3::Dot(v, Vector3(-up.y, up.x, 0)), 0.0f, 0.05f) << "along that axis only";
  // 1.2 s have now passed since the timer was set. In its one second the push moves the car about
  // 4 m, to around x 32 and y 8.5, so it is the timer that ends the hold and not leaving the zone.
  w.Seconds(0.7f);
  EXPECT_FALSE(hold->isActivated) << "a second after the touch the hold lets go";
  const Vector3 held = w.body()->velocity();
  // The floating car keeps its speed when nothing pushes it, so an unchanged velocity shows that
  // the hold has really stopped.
  w.Seconds(0.5f);
  EXPECT_NEAR((w.body()->velocity() - held).magnitude(), 0.0f, 1e-3f);
}

TEST(CircleRamp, TheSetTriggerTurnsTheRampOnceAndGoes) {
  LevelWorld w;
  Floating(w);
  GameObject* ramp = Make("Circle", {kZoneX + 20, 3, 0});
  KinematicBox(ramp, {2, 2, 2});
  auto* rotor = ramp->AddComponent<SimpleRotate>();
  // In physics mode the rotator turns the body by its stored angle, physPower, which is the value
  // the trigger sets.
  rotor->isPhysics = true;
  GameObject* zone = Make("Set", {kZoneX, 3, 0});
  Zone(zone, {1, 6, 10});
  auto* set = zone->AddComponent<SimpleSetRot>();
  set->circleRamp = ramp->transform();
  set->power = 135.0f;
  w.Frames(1);
  Into(w, 10.0f);
  EXPECT_FALSE(zone->activeSelf());
  // One more physics step, so that the body has carried out the turn to the new angle before its
  // rotation is read.
  w.world.Tick(Time::fixedDeltaTime());
  EXPECT_NEAR(rotor->physPower, 135.0f, 1e-3f);
  // The angle counts about the back axis: 135 there is the same turn as -135 about forward.
  EXPECT_LT(Quaternion::Angle(ramp->transform()->rotation(),
                              Quaternion::AngleAxis(135.0f, Vector3::back())),
            0.01f);
}

struct SettleCase {
  // Chooses the component in the test body and names the case in the output.
  const char* name;
  // Time from the start after which the component stops its bodies.
  float seconds;
};

class Settling : public ::testing::TestWithParam<SettleCase> {};

// A bridge's planks and a pool's floats are calmed once, a while after the start.
TEST_P(Settling, BodiesAreStoppedOnceTheirTimeIsUp) {
  const SettleCase c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  std::vector<Rigidbody*> parts;
  // The parts stand 3 m apart, at x 10, 13 and 16, so they can't disturb one another, and without
  // gravity they go on drifting and turning until something stops them.
  for (int i = 0; i < 3; ++i) {
    GameObject* part = Make("Part", {10.0f + 3 * i, 20, 0});
    auto* body = part->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    part->AddComponent<BoxCollider>();
    body->SetVelocity({0, 2, 0});
    body->SetAngularVelocity({0, 0, 1});
    parts.push_back(body);
  }
  GameObject* root = Make("Settler", {0, 20, 0});
  if (std::string(c.name) == "bridge") {
    auto* bridge = root->AddComponent<Movebridge>();
    // Keeps the bridge from moving to its set position, which is tested separately below.
    bridge->onlyCalmDown = true;
    bridge->parts.assign(parts.begin(), parts.end());
  } else {
    root->AddComponent<PontoneFixVelocity>()->rb.assign(parts.begin(), parts.end());
  }
  // Looks a tenth of a second before and after the due time: a bridge's parts still move at 1.9 s
  // and stand at 2.1 s, a pontoon's at 0.9 s and 1.1 s.
  w.Seconds(c.seconds - 0.1f);
  EXPECT_GT(parts[0]->velocity().y, 1.0f);
  w.Seconds(0.2f);
  for (Rigidbody* part : parts) {
    // Compared exactly, because the velocities are set to zero and not damped towards it.
    EXPECT_EQ(part->velocity(), Vector3::zero());
    EXPECT_EQ(part->angularVelocity(), Vector3::zero());
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, Settling,
                         ::testing::Values(SettleCase{"bridge", 2.0f}, SettleCase{"pontoon", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Movebridge, IsSetInItsPlaceUnlessItOnlyCalmsDown) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  // Both bridges start at the same place with the same target, so the flag is the only difference
  // between them.
  auto* moved = Make("Bridge", {0, 20, 0})->AddComponent<Movebridge>();
  moved->newPos_local = {5, 18, 1};
  auto* kept = Make("Kept", {0, 20, 0})->AddComponent<Movebridge>();
  kept->newPos_local = {5, 18, 1};
  kept->onlyCalmDown = true;
  w.Frames(1);
  EXPECT_EQ(moved->transform()->localPosition(), Vector3(5, 18, 1));
  EXPECT_EQ(kept->transform()->localPosition(), Vector3(0, 20, 0));
}

TEST(AddRotForce, SwitchedOnItPushesOnceOffCentreAlongWorldForward) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* prop = Make("Prop", {10, 20, 0});
  auto* body = prop->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(2.0f);
  prop->AddComponent<BoxCollider>();
  GameObject* at = Make("At", {10.5f, 20, 0});
  // Keeps its world position when parented, so the force acts 0.5 m to the side of the prop's
  // centre. Pushed along z there, the prop turns about y.
  at->transform()->SetParent(prop->transform(), true);
  auto* push = prop->AddComponent<AddRotForce>();
  // Held off while it is set up, because being switched on is what fires the push; power and
  // forcePos have to be in place by then.
  push->SetEnabled(false);
  push->power = 400.0f;
  push->forcePos = at->transform();
  w.Frames(1);
  push->SetEnabled(true);
  w.world.Tick(Time::fixedDeltaTime());
  // A force for one step: 400 N on 2 kg for 0.01 s.
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-3f);
  EXPECT_GT(std::fabs(body->angularVelocity().y), 0.1f) << "off centre, so it turns";
  w.Seconds(0.5f);
  // A push repeated at each step would have added 2 m/s every time; with no gravity the speed of
  // the first one simply lasts.
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-3f) << "and only that once";
}

TEST(CraneHook, TakesTheCarOnlyOnceItReachesTheHookAlongWorldZ) {
  LevelWorld w;
  Floating(w);
  GameObject* hook = Make("Hook", {20, 8, 1.0f});
  // Turned a quarter about y, the hook's own forward axis points along world x. A test along that
  // axis would give a different answer from one along world z, so the two can be told apart.
  hook->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* crane = hook->AddComponent<CraneLift>();
  crane->anim = MachineAnimator("Crane");
  w.PlaceCar({15, 3, 0}, {0, -3, 0});
  w.Frames(5);
  EXPECT_FALSE(crane->enter) << "the car's z (0) is short of the hook's (1)";
  // Now z is 1.2, past the hook's 1, and the car is taken although it is still 5 m short of the
  // hook along x.
  w.PlaceCar({15, 3, 1.2f}, {5, 0, 0});
  w.Frames(2);
  ASSERT_TRUE(crane->isActive);
  EXPECT_EQ(w.carRoot()->parent(), hook->transform());
  // The car is drawn right to the hook's origin, not left hanging at the distance where it was
  // caught.
  EXPECT_EQ(w.carRoot()->localPosition(), Vector3::zero());
  EXPECT_TRUE(crane->anim->GetBool("isActive"));
  EXPECT_TRUE(w.level()->noEngineBoost);
  // The hook is moved by hand here; as its child the car has to follow, and its body must not
  // gather speed on the way.
  hook->transform()->SetPosition({30, 9, 1.0f});  // the crane swings it over
  w.Frames(3);
  EXPECT_NEAR((w.carRoot()->position() - Vector3(30, 9, 1)).magnitude(), 0.0f, 0.05f);
  EXPECT_LT(w.body()->velocity().magnitude(), 0.5f) << "hanging still";
  // Letting go undoes the whole catch at once: the parent is cleared, the car is stopped and the
  // engine boost is allowed again.
  crane->StopCrane();
  EXPECT_EQ(w.carRoot()->parent(), nullptr);
  EXPECT_EQ(w.body()->velocity(), Vector3::zero());
  EXPECT_FALSE(w.level()->noEngineBoost);
  // The car is left where the hook set it free, so these frames give the hook the chance to take
  // it a second time.
  w.Frames(3);
  EXPECT_FALSE(crane->isActive);
  EXPECT_EQ(w.carRoot()->parent(), nullptr) << "taken once only";
}

TEST(LiftTrigger, StopsTheCarStartsTheLiftAndGoes) {
  LevelWorld w;
  Floating(w);
  GameObject* platform = Make("Lift", {kZoneX + 10, 0, 0});
  KinematicBox(platform, {4, 0.5f, 4});
  auto* lift = platform->AddComponent<SlideAndLift>();
  lift->destination = {kZoneX + 10, 5, 0};
  lift->startSpeed = lift->middleSpeed = lift->endSpeed = 1.0f;
  // Switched off so that only the trigger can start it; left on, it would already be travelling.
  lift->SetEnabled(false);
  GameObject* zone = Make("Go", {kZoneX, 3, 0});
  Zone(zone, {1, 6, 10});
  auto* go = zone->AddComponent<SlideAndLiftTrigger>();
  go->script = lift;
  go->stopCar = true;
  w.Frames(1);
  // Placed inside the zone at 12 m/s, so the near-zero speed one frame later can only come from
  // the trigger's stop.
  w.PlaceCar({kZoneX, 3, 0}, {12, 0, 0});
  w.Frames(1);
  EXPECT_LT(w.body()->velocity().magnitude(), 0.1f);
  EXPECT_TRUE(lift->enabled());
  EXPECT_FALSE(zone->activeSelf());
}

struct DeckCase {
  const char* name;
  // Settings copied to the Parent component under test; the remaining flags are what they should
  // lead to.
  bool simpleParent, exitDisable, finish;
  bool carAboard, cameraAboard, locked;  ///< while the car is in the zone
  bool carLeftAboard, lockedAfter;       ///< after it has left
};

class CarryingDeck : public ::testing::TestWithParam<DeckCase> {};

TEST_P(CarryingDeck, TakesAndHandsBackTheCarAndTheCamera) {
  const DeckCase c = GetParam();
  LevelWorld w;
  Floating(w);
  // The zone that takes the car and the body it refers to are separate objects; the platform's
  // body lies 8 m lower, where the car can't touch it.
  GameObject* deck = Make("Deck", {kZoneX, 3, 0});
  Zone(deck, {4, 6, 10});
  Rigidbody* body = KinematicBox(Make("Platform", {kZoneX, -5, 0}), {4, 0.5f, 4});
  auto* parent = deck->AddComponent<Parent>();
  parent->rb = body;
  parent->simpleParent = c.simpleParent;
  parent->exitDisable = c.exitDisable;
  parent->finish = c.finish;
  w.Frames(1);
  w.PlaceCar({kZoneX, 3, 0});
  w.Frames(2);
  LevelState* level = w.level();
  EXPECT_EQ(w.carRoot()->parent() == deck->transform(), c.carAboard);
  EXPECT_EQ(level->cameraHolder->parent() == deck->transform(), c.cameraAboard);
  EXPECT_EQ(level->cameraFollow->cameraLock, c.locked);
  // The simple variant is left out of this check; the others switch off the platform's
  // interpolation while the car is in the zone.
  if (!c.simpleParent) {
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::None);
  }
  // Moves the body itself in world space, so the car leaves the zone even while it is still the
  // deck's child.
  w.body()->SetPosition({kZoneX + 20, 3, 0});  // drives off (whatever holds it)
  w.Frames(2);
  EXPECT_EQ(w.carRoot()->parent() == deck->transform(), c.carLeftAboard);
  EXPECT_EQ(level->cameraFollow->cameraLock, c.lockedAfter);
}

// The passenger deck takes car and camera and gives both back. The simple one takes the car alone.
// The finish only locks the camera while the car is inside, with nothing aboard. With exitDisable
// nothing is undone when the car leaves.
INSTANTIATE_TEST_SUITE_P(
    Decks, CarryingDeck,
    ::testing::Values(DeckCase{"passenger", false, false, false, true, true, true, false, false},
                      DeckCase{"simple", true, false, false, true, false, false, false, false},
                      DeckCase{"finish", false, false, true, false, false, true, false, false},
                      DeckCase{"kept", false, true, false, true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarParts, APressFlattensTheCarAndAGrinderTakesItsWheels) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* car = w.carRoot()->gameObject();
  car->AddComponent<CarPress>();
  auto* grinder = car->AddComponent<UnparentOnEnable>();
  // The wheels are picked by tag from the car's direct children; the count of four is checked at
  // the end.
  for (Transform* child : car->transform()->children()) {
    if (child->CompareTag("Wheel")) grinder->Wheels.push_back(child);
  }
  grinder->body = w.body();
  // Without any of the explosion manager's flags, neither part may touch the car.
  w.Frames(2);
  EXPECT_EQ(w.carRoot()->localScale(), Vector3::one());
  EXPECT_TRUE(grinder->enabled());
  CarExplosionManager* explosion = w.level()->carExplosionManager.get();
  explosion->isPress = true;
  w.Frames(1);
  EXPECT_EQ(w.carRoot()->localScale(), Vector3(1, 0.1f, 1));
  // The side press adds to the first one: x shrinks to a tenth as well, while y stays at its
  // tenth.
  explosion->isPress_Side = true;
  w.Frames(1);
  EXPECT_EQ(w.carRoot()->localScale(), Vector3(0.1f, 0.1f, 1));

  explosion->isGrinder = true;
  w.Frames(1);
  // The component switches itself off once it has done its work, so the wheels are let go a single
  // time.
  EXPECT_FALSE(grinder->enabled());
  EXPECT_TRUE(w.body()->isKinematic());
  ASSERT_EQ(grinder->Wheels.size(), 4u);
  for (const Ref<Transform>& wheel : grinder->Wheels)
    EXPECT_EQ(wheel->parent(), nullptr);
}

TEST(CarParts, APoliceCarLosesItsWheelsAtOnceButKeepsItsBody) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* police = Make("Police", {50, 1, 0});
  auto* body = police->AddComponent<Rigidbody>();
  GameObject* wheel = Make("Wheel", {51, 0.5f, 0});
  wheel->transform()->SetParent(police->transform(), true);
  auto* parts = police->AddComponent<UnparentOnEnable>();
  parts->Wheels = {wheel->transform()};
  parts->body = body;
  // With this set the wheels go at the first frame, without waiting for the grinder flag, and the
  // body stays dynamic instead of being made kinematic.
  parts->police = true;
  w.Frames(1);
  EXPECT_EQ(wheel->transform()->parent(), nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(parts->enabled());
}

TEST(ParentFollowAni, SticksToItsParentWhateverMovesIt) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* arm = Make("Arm", {0, 10, 0});
  GameObject* tip = Make("Tip", {0, 10, 0});
  tip->transform()->SetParent(arm->transform(), true);
  tip->AddComponent<ParentFollowAni>();
  // Put off its place after the component was added, so the zero offset a frame later has to be
  // the component's doing.
  tip->transform()->SetLocalPosition({3, 1, 0});
  tip->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  w.Frames(1);
  EXPECT_EQ(tip->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(tip->transform()->localRotation(), Quaternion::identity());
}

TEST(ConveyorBelt, StaysWhereItIsWhileItsSurfaceRunsAgainstItsUpAxis) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* belt = Make("Belt", {30, 10, 0});
  belt->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // up points back along the road
  Rigidbody* body = KinematicBox(belt, {0.5f, 10, 4});
  belt->AddComponent<Conveyor>()->speed = 5.0f;
  w.Seconds(1.0f);
  // The body reports the belt's speed while its position stays put, which is how a surface can
  // drag along what lies on it without the belt travelling. Up is -x here, so running against it
  // gives +5 along x.
  EXPECT_NEAR((belt->transform()->position() - Vector3(30, 10, 0)).magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
}

// A road car and what it meets.
struct CrashCase {
  // Tag given to the obstacle, the only thing that differs between the cases.
  const char* tag;
  bool crashes;
};

class RoadCar : public ::testing::TestWithParam<CrashCase> {};

TEST_P(RoadCar, CrashesIntoAnythingButTrafficAndProps) {
  const CrashCase c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  // The player's car waits 50 m behind the traffic car, so it can't be what the traffic car meets.
  w.PlaceCar({-30, 3, 0});
  GameObject* car = Make("Traffic", {20, 1.2f, 0});
  car->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // driving along +x
  car->SetTag("traffic");
  KinematicBox(car, {1.8f, 1.2f, 4});
  GameObject* mesh = Make("Model", {20, 1.2f, 0});
  mesh->transform()->SetParent(car->transform(), true);
  GameObject* wreck = Make("Wreck", {20, 1.2f, 0});
  wreck->transform()->SetParent(car->transform(), true);
  // The wreck starts hidden as a child of the car; a crash hides the model, shows the wreck and
  // detaches it.
  wreck->SetActive(false);
  auto* mover = car->AddComponent<SimpleMove>();
  mover->roadCar = true;
  mover->speed = 10.0f;
  mover->ExplosionEvent = true;
  mover->mesh = mesh;
  mover->coll = wreck;
  mover->explosionMass = 1;
  // A Ref turns false once its object is destroyed, which is how the last check can ask about the
  // car after it has gone.
  const Ref<GameObject> carRef = car;
  // Something in its way, tagged as the case says.
  GameObject* thing = Make("Thing", {30, 1.2f, 0});
  thing->SetTag(c.tag);
  thing->AddComponent<Rigidbody>()->SetMass(50);
  // Wide across the road, so it can't be missed. The gap from the car's front at x 22 to its face
  // at 29.5 is 7.5 m, met after about 0.75 s at 10 m/s.
  thing->AddComponent<BoxCollider>()->SetSize({1, 1, 6});
  w.Seconds(1.5f);
  EXPECT_EQ(mover->exploded, c.crashes);
  EXPECT_EQ(!mesh->activeSelf(), c.crashes);
  EXPECT_EQ(wreck->activeSelf(), c.crashes);
  // Traffic and props leave the car whole and still moving, so the checks on the wreck don't
  // apply.
  if (!c.crashes) {
    EXPECT_TRUE(mover->letsMove);
    return;
  }
  EXPECT_EQ(wreck->transform()->parent(), nullptr) << "the wreck is let go";
  EXPECT_FALSE(mover->letsMove);
  EXPECT_FALSE(mover->ExplosionEvent);
  // The crash was about 0.75 s before this wait, so it ends near 6.75 s, just inside the 7 s; the
  // next wait reaches about 8.25 s, well past them.
  w.Seconds(6.0f);
  EXPECT_TRUE(carRef) << "the wreck stands 7 s";
  w.Seconds(1.5f);
  EXPECT_FALSE(carRef);
}

// An object with no tag of its own counts as an obstacle just as the player does; only the two
// named tags are spared.
INSTANTIATE_TEST_SUITE_P(Tags, RoadCar,
                         ::testing::Values(CrashCase{"traffic", false}, CrashCase{"props", false},
                                           CrashCase{"Player", true}, CrashCase{"Untagged", true}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace fw::game::testing
