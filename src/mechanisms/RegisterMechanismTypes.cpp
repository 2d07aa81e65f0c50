/*
 * Makes one RegisterType call for each component class included here, 32 in all, with no condition
 * and no state of its own. The class is the only thing a call is given; names and fields are not
 * listed here. Classes such as RollRamp and SimpleMove describe their fields in their own static
 * Reflect.
 */
#include "mechanisms/RegisterMechanismTypes.h"

#include "mechanisms/AddRotForce.h"
#include "mechanisms/BarrelRestart.h"
#include "mechanisms/CarPress.h"
#include "mechanisms/CircleRampPart.h"
#include "mechanisms/CircleRampRotator.h"
#include "mechanisms/Conveyor.h"
#include "mechanisms/CraneLift.h"
#include "mechanisms/CraneLiftExit.h"
#include "mechanisms/DestroyOverTime.h"
#include "mechanisms/EnableCorutine.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/ExplosionPusher.h"
#include "mechanisms/GrinderMill.h"
#include "mechanisms/JumperFix.h"
#include "mechanisms/Movebridge.h"
#include "mechanisms/Parent.h"
#include "mechanisms/ParentFollowAni.h"
#include "mechanisms/PontoneFixVelocity.h"
#include "mechanisms/RampHelper.h"
#include "mechanisms/RollRamp.h"
#include "mechanisms/RotateRamp.h"
#include "mechanisms/SharkSwim.h"
#include "mechanisms/SimpleMove.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SimpleSetRot.h"
#include "mechanisms/SlideAndLift.h"
#include "mechanisms/SlideAndLiftTrigger.h"
#include "mechanisms/TankBeltMover.h"
#include "mechanisms/TrafficLane.h"
#include "mechanisms/Unparent.h"
#include "mechanisms/UnparentOnEnable.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// A new component in this folder needs both its include above and a line here. Leaving out the
// line still compiles, so nothing at build time points to the omission.
void RegisterMechanismTypes() {
  RegisterType<AddRotForce>();
  RegisterType<BarrelRestart>();
  RegisterType<CarPress>();
  RegisterType<ExplosionCarTrigger>();
  RegisterType<ExplosionPusher>();
  RegisterType<CircleRampPart>();
  RegisterType<CircleRampRotator>();
  RegisterType<Conveyor>();
  RegisterType<CraneLift>();
  RegisterType<CraneLiftExit>();
  RegisterType<DestroyOverTime>();
  RegisterType<EnableCorutine>();
  RegisterType<EnableDisable>();
  RegisterType<JumperFix>();
  RegisterType<Movebridge>();
  RegisterType<Parent>();
  // Registered although its Reflect adds no fields: the type itself still has to be known.
  RegisterType<ParentFollowAni>();
  RegisterType<PontoneFixVelocity>();
  RegisterType<RampHelper>();
  RegisterType<RollRamp>();
  RegisterType<RotateRamp>();
  RegisterType<SimpleMove>();
  // RollRamp refers to this type through its gears list, so the two are used together.
  RegisterType<SimpleRotate>();
  RegisterType<SimpleSetRot>();
  RegisterType<SlideAndLift>();
  RegisterType<SlideAndLiftTrigger>();
  RegisterType<TankBeltMover>();
  RegisterType<TrafficLane>();
  RegisterType<Unparent>();
  RegisterType<UnparentOnEnable>();
  RegisterType<GrinderMill>();
  RegisterType<SharkSwim>();
}

}  // namespace fw::game
