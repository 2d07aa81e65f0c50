#pragma once
// The surfaces levels are made of, one shared material each (made on first use and kept), so
// every piece of a kind draws and batches alike: asphalt with its kerbs and edge lines,
// painted ramps, steel kickers, concrete decks and supports, water, glowing lava, the
// checkered finish, the ground and the scenery.

#include <memory>

namespace fw {
class Material;
}

namespace fw::game {

enum class LevelMaterial {
  Asphalt,
  RampPaint,   ///< ramps: warm painted concrete
  Metal,       ///< kickers, posts
  Sand,        ///< loose desert sand laid on a deck
  Gravel,      ///< quarry debris: broken stone laid on a deck
  Kerb,        ///< red and white blocks along the deck's edges
  EdgeLine,    ///< white lines on the asphalt
  DeckSide,    ///< the deck's faces
  Support,     ///< pillars under the deck
  BasinWall,   ///< pools' walls and floors
  Glass,       ///< the front wall of a pool, so the car is seen sinking
  Water,       ///< a pool's water (transparent, rippled)
  Lava,        ///< glowing, opaque
  LavaRock,    ///< the dark basin of a lava pool
  Checker,     ///< the finish line and banner
  FinishPost,  ///< the arch's posts
  Warning,     ///< yellow and black stripes of traps
  StartLine,
  Ground,
  Hill,
  TreeTrunk,
  TreeCrown,
  // The machines of the mechanism pieces.
  MachinePaint,  ///< painted steel of frames, towers and housings (industrial yellow)
  DarkSteel,     ///< gears, axles, drums
  Belt,          ///< conveyor belt (ribbed rubber; scroll u to move it)
  Rollers,       ///< a roller ramp's bed of rollers (scroll v to turn them)
  Tread,         ///< caterpillar tread plates (scroll v to run them)
  Wood,          ///< planks and crates
  Barrel,        ///< red painted drums of the props
  LampGreen,     ///< a lit green signal
  LampRed,       ///< a lit red signal
  ClockFace,
  Rubber,  ///< tyres, bumpers, black rubber
  Rope,
  Pontoon,  ///< orange floats
  Accent,   ///< blue panels of the machines
};

std::shared_ptr<Material> LevelMaterialOf(LevelMaterial which);
/// Drops the shared materials, so the next level makes them afresh: components write into
/// them (the water's scrolling offset). ResetGameStatics, for test worlds.
void ResetLevelMaterials();

}  // namespace fw::game
