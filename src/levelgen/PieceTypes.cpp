/*
 * A single table maps type names to the functions that make pieces, and everything here works on
 * it through Factories(). RegisterPieceTypes has to run before the first lookup, since until then
 * FindPieceType returns null for the game's own types.
 */
#include "levelgen/PieceTypes.h"

#include <algorithm>
#include <map>

namespace fw::game {
namespace {

// Built on the first call, so it exists however early a type is added. The transparent std::less<>
// lets find take a string_view without making a string.
std::map<std::string, PieceFactory, std::less<>>& Factories() {
  static std::map<std::string, PieceFactory, std::less<>> factories;
  return factories;
}

}  // namespace

void AddPieceType(std::string_view type, PieceFactory factory) {
  // The name is copied into the map, so the caller's view need not outlive the call.
  Factories()[std::string(type)] = factory;
}

PieceFactory FindPieceType(std::string_view type) {
  auto it = Factories().find(type);
  return it == Factories().end() ? nullptr : it->second;
}

std::vector<std::string> PieceTypeNames() {
  std::vector<std::string> names;
  // The map keeps its keys in order, so the list comes out sorted without a sort.
  for (const auto& [name, factory] : Factories())
    names.push_back(name);
  return names;
}

// The order of the lines has no effect. Running it again stores the same pointers, but also puts
// back any builder that was replaced under one of these names.
void RegisterPieceTypes() {
  AddPieceType("start", MakeStartPiece);
  AddPieceType("road", MakeRoadPiece);
  AddPieceType("ramp", MakeRampPiece);
  AddPieceType("kicker", MakeKickerPiece);
  AddPieceType("bumps", MakeBumpsPiece);
  AddPieceType("gap", MakeGapPiece);
  AddPieceType("loop", MakeLoopPiece);
  AddPieceType("water", MakeWaterPiece);
  AddPieceType("lava", MakeLavaPiece);
  AddPieceType("trap", MakeTrapPiece);
  AddPieceType("finish", MakeFinishPiece);
  AddPieceType("camera", MakeCameraZonePiece);
  AddPieceType("slowmo", MakeSlowMotionPiece);
  AddPieceType("coins", MakeCoinsPiece);
  AddPieceType("star", MakeStarPiece);
  AddPieceType("checkpoint", MakeCheckpointPiece);
  AddPieceType("gear", MakeGearPiece);
  AddPieceType("drum", MakeDrumPiece);
  AddPieceType("circleramp", MakeCircleRampPiece);
  AddPieceType("lift", MakeLiftPiece);
  AddPieceType("conveyor", MakeConveyorPiece);
  AddPieceType("tankbelt", MakeTankBeltPiece);
  AddPieceType("crane", MakeCranePiece);
  AddPieceType("carrier", MakeCarrierPiece);
  AddPieceType("roller", MakeRollerPiece);
  AddPieceType("tiltramp", MakeTiltRampPiece);
  AddPieceType("bridge", MakeBridgePiece);
  AddPieceType("pontoon", MakePontoonPiece);
  AddPieceType("jumppad", MakeJumpPadPiece);
  AddPieceType("props", MakePropsPiece);
  AddPieceType("traffic", MakeTrafficPiece);
  AddPieceType("police", MakePolicePiece);
  AddPieceType("barrel", MakeBarrelPiece);
  AddPieceType("crashwall", MakeCrashWallPiece);
  AddPieceType("press", MakePressPiece);
  AddPieceType("grinder", MakeGrinderPiece);
  AddPieceType("shark", MakeSharkPiece);
  AddPieceType("nitro", MakeNitroPiece);
  AddPieceType("drift", MakeDriftPiece);
}

}  // namespace fw::game
