/*
 * Hands the vehicle component types to the type registry in one pass, one RegisterType call per
 * type, so a new component needs both its header included above and a call in the function below.
 */
#include "vehicle/RegisterVehicleTypes.h"

#include "platform/core/Reflection.h"
#include "vehicle/AshSuspension.h"
#include "vehicle/BalenceOneWheeler.h"
#include "vehicle/CarController.h"
#include "vehicle/CarExplosion.h"
#include "vehicle/CarSuppressionFix.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/EngineSoundMaster.h"
#include "vehicle/FlipBonus.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/DriftTrigger.h"
#include "vehicle/Nitro.h"
#include "vehicle/NitroFire.h"
#include "vehicle/NitroSystem.h"
#include "vehicle/Nitrolvl30.h"
#include "vehicle/RecoverCar.h"
#include "vehicle/SkidMarks.h"
#include "vehicle/VehicleBalence.h"
#include "vehicle/VehicleEditor.h"
#include "vehicle/WheelVisual.h"
#include "vehicle/isGroundedWheels.h"

namespace fw::game {

// Each type registered here must be complete, which is why the headers are included rather than
// the classes forward declared.
void RegisterVehicleTypes() {
  RegisterType<CarController>();
  RegisterType<CarExplosion>();
  RegisterType<Car_Initialization>();
  RegisterType<DriftSystem>();
  RegisterType<EngineSoundMaster>();
  RegisterType<FlipBonus>();
  RegisterType<GravityCustom>();
  RegisterType<MaxVelocity>();
  RegisterType<NitroSystem>();
  RegisterType<Nitro>();
  RegisterType<NitroFire>();
  RegisterType<Nitrolvl30>();
  RegisterType<DriftTrigger>();
  RegisterType<isGroundedWheels>();
  RegisterType<VehicleBalence>();
  RegisterType<RecoverCar>();
  RegisterType<BalenceOneWheeler>();
  RegisterType<WheelVisual>();
  RegisterType<SkidMarks>();
  RegisterType<CarSuppressionFix>();
  RegisterType<AshSuspension>();
  RegisterType<VehicleEditor>();
  // References has no header of its own: it is declared in VehicleEditor.h beside the tool it
  // switches on and off, and it is registered as a separate component.
  RegisterType<References>();
}

}  // namespace fw::game
