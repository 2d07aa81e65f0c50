#pragma once
// The car's drive. Every physics step it turns the throttle and tilt (gamepad triggers and
// stick, the driving keys, the touch pads, scripts) into a drive force along the car's
// forward axis, a tilt torque about its right axis, a down-press near the rear (front when
// reversing), a pitch-dependent lift at one wheel pair, a friction term, and managed drag so
// that a car without throttle comes to rest and stays there. The wheels report their own
// contacts (isGroundedWheels); the pitch comes from the flip tracker through LevelState.
//
// Several terms are multiples of the physics step (the throttle is speed x 20 at the normal
// 0.01 s step), so they change with slow motion exactly as the tuning expects.
//
// Every frame it also turns the front tyres towards the drift's steering angle, and watches
// the roof: a car that lies upside down with ground just above its roof for half a second of
// game time is lost, and the level's destruction takes over.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "vehicle/DrivingKeys.h"
#include "world/CarDrive.h"

namespace fw {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarInputs;
class RandomMusic;

class CarController : public CarDrive {
 public:
  CarController();
  ~CarController() override;

  // ---- Tuning (each car's template may override) ----
  float speed = 200.0f;
  float turn = 100.0f;
  float friction = 70.0f;
  float rotationPower = 0.0f;
  float carPowerCoefficient = 0.0f;
  /// The ground ray is this plus 2 long.
  float maxRayLength = 0.8f;
  float slerpTime = 0.2f;
  float exploReyLenth = 1.8f;
  /// Airborne drag 3 instead of 0.1.
  bool roofDrag = false;
  /// Drive factor by forward speed / 100.
  Curve speedCurve;
  /// Friction factor by speed / 100.
  Curve frictionCurve;
  /// Linear drag under throttle, by speed in m/s.
  Curve accelerationCurve;
  Ref<Transform> CentreOfMass;
  Ref<Transform> fricAt;
  Ref<Transform> frontSphere;
  Ref<Transform> backSphere;
  LayerMask m_RaycastLayers;
  LayerMask roof_RaycastLayers;
  Ref<GameObject> FL;
  Ref<GameObject> FR;
  Ref<GameObject> RL;
  Ref<GameObject> RR;
  /// The front tyre meshes; the first one's parent is a wheel, whose sphere gives wheelRadius.
  std::vector<Ref<Transform>> TurnTires;

  // ---- Run-time state ----
  std::unique_ptr<CarInputs> carControls;
  Ref<Rigidbody> rb;
  bool isFLgrounded = false;
  bool isFRgrounded = false;
  bool isRLgrounded = false;
  bool isRRgrounded = false;
  bool frontGrounded = false;
  bool backGrounded = false;
  bool grounded = false;
  bool fullGrounded = false;
  /// Throttle request in [-1, 1] from touch, scripts and the driving keys; kept until rewritten.
  float InputValue = 0.0f;
  /// Tilt request in [-1, 1] from touch and the driving keys.
  float turnInput = 0.0f;
  float lastInput = 0.0f;
  // speedInput and centreizontal, the drive terms, are the CarDrive part.
  float speedValue = 0.0f;
  float fricValue = 0.0f;
  float frictionAngle = 0.0f;
  float frictionCoeff = 0.0f;
  float angle = 0.0f;
  /// Body velocity in body axes (x right, y up, z forward).
  Vector3 carVelocity;
  float curveVelocity = 0.0f;
  float wheelRadius = 0.0f;
  float spherePower = 10000.0f;
  float inAir_time = 0.0f;
  bool isDead = false;
  bool smallWater = false;
  float rayDelay = 0.0f;
  /// Tag of what the ground ray hit in this physics step; empty without a ray or a hit.
  std::string raycastTag;
  KeptRaycastHit hit;
  Vector3 normalDir;
  Ref<RandomMusic> musicScript;
  /// Lift coefficient by pitch angle.
  Curve gravityVsAngle;
  /// Down-press force by speed in m/s.
  Curve engineGravityForce;
  /// Last roof-ray hit.
  KeptRaycastHit hitUp;
  /// The roof ray found ground above the roof this frame.
  bool hitRoof = false;
  /// The roof countdown: what is left of the time upside down before the car is lost.
  float timer = 1.0f;
  /// The steering angle the front tyres turn towards this frame, degrees.
  float TurnAngle = 0.0f;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsUpdate() override;
  void Update() override;

  /// A wheel touched down.
  void WheelVibro();

  static void Reflect(TypeBuilder<CarController>& t);

 private:
  // The pieces of the physics step, in the order it runs them.
  void ReadInput(float dt);
  void DownPress(float pitch);
  void CalculateFriction(float pitch);
  void TiltTorque(float pitch, float dt);
  void accelarationLogic();
  void frictionLogic();
  void AutoStop();
  void GroundRay(float dt);
  void AirContainer(float dt);
  void SmallWater();
  // The frame's.
  void tireVisuals();
  void GroundCheker();
  void RoofExplosion();

  DrivingKeys drivingKeys_;
  /// How far the front tyres are turned now, easing towards TurnAngle.
  float tyreTurn_ = 0.0f;
};

}  // namespace fw::game
