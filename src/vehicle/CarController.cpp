#include "vehicle/CarController.h"

#include <cmath>

#include "audio/RandomMusic.h"
#include "audio/SoundManager.h"
#include "input/CarInputs.h"
#include "input/RumbleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// A trigger past this counts as pressed; both past kBothTriggers is a full throttle.
constexpr float kTriggerDeadZone = 0.05f;
constexpr float kBothTriggers = 0.1f;
constexpr float kStickDeadZone = 0.1f;
constexpr float kRayRepeat = 0.2f;
// Upside down is a pitch strictly between these (degrees; 180 is on the roof).
constexpr float kRoofPitchFrom = 120.0f;
constexpr float kRoofPitchTo = 240.0f;
// The countdown a frame without ground above the roof sets again.
constexpr float kRoofCountdown = 0.5f;
// A landing thumps on the pad when the car comes down faster than this (m/s) after more than
// this long in the air (s).
constexpr float kLandingThumpSpeed = 25.0f;
constexpr float kLandingThumpAir = 1.0f;

LevelState* Level() {
  return LevelState::I.get();
}

bool LevelOver() {
  const LevelState* level = Level();
  return level && level->over();
}

float Pitch() {
  const LevelState* level = Level();
  return level ? level->angleCarEulerY : 0.0f;
}

}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::OnCreate() {
  carControls = std::make_unique<CarInputs>();
  rb = GetComponent<Rigidbody>();
  grounded = false;
  if (rb && CentreOfMass) rb->SetCenterOfMass(CentreOfMass->localPosition());
  // Pitch in degrees against a signed factor: 5 at 90, -5 at 270, and 0 when level or upside down.
  // CalculateFriction uses the sign to choose the axle it lifts.
  gravityVsAngle = Curve{{0, 0}, {45, 0}, {90, 5}, {180, 0}, {270, -5}, {315, 0}, {360, 0}};
  // Speed of the body against pressing force: 15000 at rest, 5000 at 20 and nothing at 40. Update
  // stores the result in spherePower.
  engineGravityForce = Curve{{0, 15000}, {20, 5000}, {40, 0}};
}

void CarController::OnStart() {
  // The level's music object sits behind the sound manager's music slot.
  const SoundManager* sounds = SoundManager::Instance.get();
  musicScript = sounds && sounds->music ? sounds->music->GetComponent<RandomMusic>() : nullptr;
}

void CarController::OnEnable() {
  if (carControls) carControls->Enable();
}

void CarController::OnDisable() {
  if (carControls) carControls->Disable();
}

void CarController::PhysicsUpdate() {
  if (!rb) return;
  const float dt = Time::deltaTime();
  inAir_time = grounded ? 0.0f : inAir_time + dt;
  if (LevelOver()) return;

  ReadInput(dt);
  speedInput = speed * lastInput * dt * 2.0f * 1000.0f;
  const float pitch = Pitch();
  DownPress(pitch);

  carVelocity = transform()->InverseTransformDirection(rb->velocity());
  if (!TurnTires.empty() && TurnTires.front()) {
    if (Transform* wheel = TurnTires.front()->parent()) {
      if (auto* sphere = wheel->GetComponent<SphereCollider>()) wheelRadius = sphere->radius();
    }
  }
  curveVelocity = carVelocity.magnitude() / 100.0f;

  CalculateFriction(pitch);
  TiltTorque(pitch, dt);

  const float c = speedCurve.Evaluate(std::fabs(carVelocity.z) / 100.0f);
  const LevelState* level = Level();
  if (level && level->magnitude < 20.0f && level->enginePower > 1.0f) {
    speedValue = speedInput * level->enginePower * carPowerCoefficient * c;
  } else {
    speedValue = carPowerCoefficient * speedInput * c;
  }
  fricValue = friction * frictionCurve.Evaluate(carVelocity.magnitude() / 100.0f);
  frontGrounded = isFLgrounded || isFRgrounded;
  backGrounded = isRLgrounded || isRRgrounded;

  if (frontGrounded || backGrounded) {
    grounded = true;
    accelarationLogic();
    frictionLogic();
    if (!isDead) AutoStop();
  } else {
    grounded = false;
    if (!isDead) rb->SetDrag(roofDrag ? 3.0f : 0.1f);
  }

  GroundRay(dt);
  if (smallWater) SmallWater();
}

void CarController::ReadInput(float dt) {
  const LevelState* level = Level();
  if (level && level->finishLine) {
    // Past the finish the car drives itself; the tilt keeps what it last was.
    lastInput = static_cast<float>(level->finishDirection);
    return;
  }
  if (carControls) drivingKeys_.Apply(*carControls, InputValue, turnInput);
  float left = 0.0f, right = 0.0f, stickX = 0.0f;
  if (const Gamepad* pad = InputSystem::Main().gamepad()) {
    left = pad->leftTrigger();
    right = pad->rightTrigger();
    stickX = pad->leftStick().x;
  }
  if (left > kTriggerDeadZone || right > kTriggerDeadZone) InputValue = right - left;
  if (left > kBothTriggers && right > kBothTriggers) {
    // Both held: full throttle the way the car was already going.
    lastInput = lastInput >= 0.0f ? 1.0f : -1.0f;
  } else {
    lastInput = InputValue;
  }
  const float tilt = std::fabs(stickX) > kStickDeadZone ? stickX * turn : turn * turnInput;
  centreizontal = tilt * dt * 2.0f * 1000.0f;
}

void CarController::DownPress(float pitch) {
  // fullGrounded comes from the latest Update, speedInput from this step.
  if (!fullGrounded || speedInput == 0.0f) return;
  const Ref<Transform>& point = speedInput > 0.0f ? backSphere : frontSphere;
  if (!point) return;
  float power = 0.0f;
  // Full force within 30 degrees of level, a third of it up to 90, and none beyond, so a car on
  // its roof is not pressed. Pitch 345 gets all of it, 60 a third, 120 nothing.
  if (pitch < 30.0f || pitch > 330.0f) {
    power = spherePower;
  } else if (pitch < 90.0f || pitch > 270.0f) {
    power = spherePower / 3.0f;
  }
  if (power > 0.0f) rb->AddForceAtPosition(-transform()->up() * power, point->position());
}

void CarController::CalculateFriction(float pitch) {
  if (!grounded) return;
  angle = pitch;
  frictionCoeff = gravityVsAngle.Evaluate(angle);
  const LevelState* level = Level();
  const Vector3 up =
      level && level->playerTransform ? level->playerTransform->up() : transform()->up();
  auto lift = [&](const Ref<GameObject>& wheel, float amount) {
    if (wheel) rb->AddForceAtPosition(up * amount, wheel->transform()->position());
  };
  if (frictionCoeff < 0.0f) {
    lift(FL, frictionCoeff * -500.0f);
    lift(FR, frictionCoeff * -500.0f);
  }
  if (frictionCoeff > 0.0f) {
    lift(RL, frictionCoeff * 500.0f);
    lift(RR, frictionCoeff * 500.0f);
  }
}

void CarController::TiltTorque(float pitch, float dt) {
  const LevelState* level = Level();
  // A drifting car tilts less while it is near level.
  const bool drifting = level && level->frontWheelSteerAngle != 0.0f;
  const float k = drifting && (pitch > 300.0f || pitch < 60.0f) ? 0.3f : 1.0f;
  rb->AddTorque(transform()->right() * rotationPower * k * dt * centreizontal,
                ForceMode::VelocityChange);
}

void CarController::accelarationLogic() {
  // At the body's origin, not its centre of mass: the drive also pitches the car a little.
  const Vector3 drive = transform()->forward() * speedValue;
  // Inputs from -0.1 to 0.1 give no drive. Forward drive is full with a rear wheel down and half
  // with only front wheels down; reverse mirrors this. speedValue already carries the sign, so the
  // same vector serves both directions.
  if (lastInput > 0.1f) {
    rb->AddForceAtPosition(backGrounded ? drive : drive * 0.5f, rb->position());
  } else if (lastInput < -0.1f) {
    rb->AddForceAtPosition(frontGrounded ? drive : drive * 0.5f, rb->position());
  }
}

void CarController::frictionLogic() {
  const float v = carVelocity.magnitude();
  // At walking pace or below there is no slip force, which also keeps the division by v away from
  // zero.
  if (v <= 1.0f || !fricAt) return;
  const Vector3 forward = transform()->forward();
  const Vector3 worldForward = Vector3::forward();
  const float b = forward.magnitude() < 1e-15f ? 0.0f : Vector3::Angle(forward, worldForward);
  // Goes from 1 when the car faces along world forward, through 0 at 90 degrees, to -1 when it
  // faces the other way.
  frictionAngle = 1.0f - b / 90.0f;
  // The sideways share of the velocity, from -1 to 1: slip of 3 at speed 5 gives 0.6.
  const float n = v <= 1e-5f ? 0.0f : carVelocity.x / v;
  rb->AddForceAtPosition(forward * fricValue * frictionAngle * 100.0f * -n, fricAt->position());
}

void CarController::AutoStop() {
  const float v = carVelocity.magnitude();
  // What remains when no case below fits, such as pulling away below speed 1 or holding the
  // throttle at 20 and above.
  float drag = 0.1f;
  if (v < 1.0f && lastInput == 0.0f) {
    drag = 5.0f;  // parks the car and keeps it parked
  } else if (v > 1.0f && v < 20.0f && lastInput != 0.0f) {
    // Looked up by plain speed, unlike speedCurve and frictionCurve, which take speed divided by
    // 100.
    drag = accelerationCurve.Evaluate(v);
  } else if (v > 1.0f && lastInput == 0.0f) {
    drag = 1.0f;
  }
  rb->SetDrag(drag);
}

void CarController::GroundRay(float dt) {
  // Cleared on every step, so the tag is empty on steps between two rays as well as after a miss.
  raycastTag.clear();
  const float now = static_cast<float>(Time::time());
  if (now <= rayDelay) return;
  rayDelay = now + kRayRepeat;
  RaycastHit ray;
  if (!Physics::Raycast(transform()->position(), -transform()->up(), ray, maxRayLength + 2.0f,
                        m_RaycastLayers)) {
    return;
  }
  // A miss returns above, so hit and normalDir keep what the last successful ray found.
  hit = KeptRaycastHit(ray);
  normalDir = ray.normal;
  raycastTag = ray.collider ? ray.collider->tag() : std::string();
  if (raycastTag == "AirContainer" && musicScript && musicScript->enableMusic) AirContainer(dt);
}

void CarController::AirContainer(float dt) {
  // Standing on a tilting container: look every step while on it, and help it tip the way
  // it is already going.
  rayDelay = 0.0f;
  // The body is looked for on the parent of the collider that was hit; if there is none, nothing
  // is pushed.
  Transform* holder = hit.collider ? hit.collider->transform()->parent() : nullptr;
  Rigidbody* container = holder ? holder->GetComponent<Rigidbody>() : nullptr;
  if (!container) return;
  const float e = holder->localEulerAngles().x;
  Vector3 spin = container->angularVelocity();
  if (e < 10.0f || e > 350.0f) {
    container->AddForceAtPosition(transform()->up() * -600000.0f, hit.point);
  } else if (e > 10.0f && e < 200.0f && spin.x > 0.0f) {
    spin.x += dt * -0.03f;
    container->SetAngularVelocity(spin);
  } else if (e > 200.0f && e < 350.0f && spin.x < 0.0f) {
    spin.x += dt * 0.03f;
    container->SetAngularVelocity(spin);
  }
}

void CarController::SmallWater() {
  rb->SetDrag(3.0f);
  rb->SetAngularDrag(10.0f);
}

void CarController::Update() {
  if (rb) spherePower = engineGravityForce.Evaluate(rb->velocity().magnitude());
  if (LevelOver()) return;
  tireVisuals();
  GroundCheker();
  RoofExplosion();
}

void CarController::tireVisuals() {
  const LevelState* level = Level();
  TurnAngle = level ? level->frontWheelSteerAngle : 0.0f;
  // The tyres roll with their wheel bodies, so a turn about a tyre's own up axis would wobble
  // with the roll: each is turned about the car's up axis instead, through its own centre,
  // easing towards the angle by slerpTime every frame.
  tyreTurn_ += (TurnAngle - tyreTurn_) * Mathf::Clamp01(slerpTime);
  const Vector3 carUp = transform()->up();
  for (const Ref<Transform>& tyre : TurnTires) {
    if (!tyre) continue;
    const Transform* wheel = tyre->parent();
    const Vector3 axis = wheel ? wheel->InverseTransformDirection(carUp) : carUp;
    tyre->SetLocalRotation(Quaternion::AngleAxis(tyreTurn_, axis));
  }
}

void CarController::GroundCheker() {
  // Stricter than grounded, for which one wheel is enough.
  fullGrounded = isFLgrounded && isFRgrounded && isRLgrounded && isRRgrounded;
}

void CarController::RoofExplosion() {
  hitRoof = false;
  RaycastHit ray;
  if (!Physics::Raycast(transform()->position(), transform()->up(), ray, exploReyLenth,
                        roof_RaycastLayers)) {
    timer = kRoofCountdown;
    return;
  }
  hitUp = KeptRaycastHit(ray);
  hitRoof = true;
  // Ground above but the car not upside down (standing on its nose or tail, under a low roof):
  // the countdown holds, neither counting nor starting again.
  const float pitch = Pitch();
  if (pitch <= kRoofPitchFrom || pitch >= kRoofPitchTo) return;
  timer -= Time::deltaTime();
  if (timer >= 0.0f) return;
  if (const LevelState* level = Level()) {
    if (Behaviour* destruction = level->carExplosion()) destruction->SetEnabled(true);
  }
}

void CarController::WheelVibro() {
  // A fast landing after a long jump thumps on the pad.
  if (rb && rb->velocity().magnitude() > kLandingThumpSpeed && inAir_time > kLandingThumpAir) {
    if (RumbleManager* rumble = RumbleManager::I.get()) rumble->CarWheelsImpulse(0.1f, 0.15f);
  }
  inAir_time = 0.0f;
}

// The curves built in OnCreate and the references looked up at run time, such as rb and
// musicScript, are not listed here.
void CarController::Reflect(TypeBuilder<CarController>& t) {
  t.Field("speed", &CarController::speed);
  t.Field("turn", &CarController::turn);
  t.Field("friction", &CarController::friction);
  t.Field("rotationPower", &CarController::rotationPower);
  t.Field("carPowerCoefficient", &CarController::carPowerCoefficient);
  t.Field("maxRayLength", &CarController::maxRayLength);
  t.Field("slerpTime", &CarController::slerpTime);
  t.Field("exploReyLenth", &CarController::exploReyLenth);
  t.Field("roofDrag", &CarController::roofDrag);
  t.Field("speedCurve", &CarController::speedCurve);
  t.Field("frictionCurve", &CarController::frictionCurve);
  t.Field("accelerationCurve", &CarController::accelerationCurve);
  t.Field("CentreOfMass", &CarController::CentreOfMass);
  t.Field("fricAt", &CarController::fricAt);
  t.Field("frontSphere", &CarController::frontSphere);
  t.Field("backSphere", &CarController::backSphere);
  t.Field("m_RaycastLayers", &CarController::m_RaycastLayers);
  t.Field("roof_RaycastLayers", &CarController::roof_RaycastLayers);
  t.Field("FL", &CarController::FL);
  t.Field("FR", &CarController::FR);
  t.Field("RL", &CarController::RL);
  t.Field("RR", &CarController::RR);
  t.Field("TurnTires", &CarController::TurnTires);
  // Registered by name, so a UiCall in data can run it; changing the string breaks calls that use
  // it.
  t.Operation("WheelVibro", &CarController::WheelVibro);
}

}  // namespace fw::game
