/*
 * Each function declared here reads its settings from the PieceParams it is given and hands back a
 * new piece that the caller owns. Piece has a virtual destructor, so the concrete classes can stay
 * hidden in their own source files. Declaring a function here does not make its type available to
 * levels; it must also be added in RegisterPieceTypes.
 */
#pragma once
// The builders of every piece type, one per <Name>Piece.cpp file; RegisterPieceTypes lists
// them under their type names.

#include <memory>

#include "levelgen/Piece.h"

namespace fw::game {

// Every builder keeps this exact signature, because it is stored as a plain PieceFactory pointer.
std::unique_ptr<Piece> MakeStartPiece(PieceParams& params);
std::unique_ptr<Piece> MakeRoadPiece(PieceParams& params);
std::unique_ptr<Piece> MakeRampPiece(PieceParams& params);
std::unique_ptr<Piece> MakeKickerPiece(PieceParams& params);
std::unique_ptr<Piece> MakeBumpsPiece(PieceParams& params);
std::unique_ptr<Piece> MakeGapPiece(PieceParams& params);
// Takes up 2 * (radius + lead) of track: the defaults of 7 and 4 give 22 m.
std::unique_ptr<Piece> MakeLoopPiece(PieceParams& params);
std::unique_ptr<Piece> MakeWaterPiece(PieceParams& params);
std::unique_ptr<Piece> MakeLavaPiece(PieceParams& params);
std::unique_ptr<Piece> MakeTrapPiece(PieceParams& params);
std::unique_ptr<Piece> MakeFinishPiece(PieceParams& params);
// Listed under the shorter name "camera".
std::unique_ptr<Piece> MakeCameraZonePiece(PieceParams& params);
// Listed as "slowmo", not under the function's name.
std::unique_ptr<Piece> MakeSlowMotionPiece(PieceParams& params);
// Gold and the star.
std::unique_ptr<Piece> MakeCoinsPiece(PieceParams& params);
std::unique_ptr<Piece> MakeStarPiece(PieceParams& params);
std::unique_ptr<Piece> MakeCheckpointPiece(PieceParams& params);
// The mechanisms.
std::unique_ptr<Piece> MakeGearPiece(PieceParams& params);
std::unique_ptr<Piece> MakeDrumPiece(PieceParams& params);
// Names of several words are listed in lower case and run together, here "circleramp".
std::unique_ptr<Piece> MakeCircleRampPiece(PieceParams& params);
std::unique_ptr<Piece> MakeLiftPiece(PieceParams& params);
std::unique_ptr<Piece> MakeConveyorPiece(PieceParams& params);
std::unique_ptr<Piece> MakeTankBeltPiece(PieceParams& params);
std::unique_ptr<Piece> MakeCranePiece(PieceParams& params);
std::unique_ptr<Piece> MakeCarrierPiece(PieceParams& params);
std::unique_ptr<Piece> MakeRollerPiece(PieceParams& params);
std::unique_ptr<Piece> MakeTiltRampPiece(PieceParams& params);
std::unique_ptr<Piece> MakeBridgePiece(PieceParams& params);
std::unique_ptr<Piece> MakePontoonPiece(PieceParams& params);
std::unique_ptr<Piece> MakeJumpPadPiece(PieceParams& params);
std::unique_ptr<Piece> MakePropsPiece(PieceParams& params);
// The road traffic.
std::unique_ptr<Piece> MakeTrafficPiece(PieceParams& params);
std::unique_ptr<Piece> MakePolicePiece(PieceParams& params);
// Explosives.
std::unique_ptr<Piece> MakeBarrelPiece(PieceParams& params);
// Hazards that destroy the car.
std::unique_ptr<Piece> MakeCrashWallPiece(PieceParams& params);
std::unique_ptr<Piece> MakePressPiece(PieceParams& params);
std::unique_ptr<Piece> MakeGrinderPiece(PieceParams& params);
std::unique_ptr<Piece> MakeSharkPiece(PieceParams& params);
// Nitro and drift.
std::unique_ptr<Piece> MakeNitroPiece(PieceParams& params);
std::unique_ptr<Piece> MakeDriftPiece(PieceParams& params);

}  // namespace fw::game
