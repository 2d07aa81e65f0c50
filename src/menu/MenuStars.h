#pragma once
// The level strip's reading of the stars: whether the star of a level has been earned
// ("stars" + its number in the profile). The level's own star logic lives with the level's
// gold; the strip only needs this one question, so it asks the profile itself.

namespace fw::game {

/// True when the star of level `levelNumber` (1..50) has been earned.
bool LevelStarEarned(int levelNumber);

}  // namespace fw::game
