#pragma once
// The blasts: templates made in code and served through Resources under "FX/Explosion/", and
// the level's one spark object that the car's body strikes off walls and roads.
//
// A blast is a white flash that swells and is gone in a fifth of a second, a fireball that
// rolls up and darkens, thick black smoke that climbs and spreads for a few seconds, sparks
// and dark debris thrown out, and the explosion sound. It runs on game time, so the deep slow
// motion of a destroyed car holds the fireball in the air. "Car" is the destroyed car's,
// "Barrel" the smaller one of an explosive barrel.

#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
}

namespace fw::game {

inline constexpr std::string_view kCarExplosionPath = "FX/Explosion/Car";
inline constexpr std::string_view kBarrelExplosionPath = "FX/Explosion/Barrel";

/// A blast's emitters throw along its +Z: it is placed turned a quarter about x, +Z up (as
/// the explosive barrels place their particle templates).
inline const Quaternion kBlastRotation = Quaternion::Euler(-90, 0, 0);

/// Lets Resources make the blast templates; safe to call more than once.
void RegisterExplosionTemplates();

/// A copy of a blast at a place, at the root of the level, gone once its smoke has cleared;
/// null when there is no such template.
GameObject* PlaceExplosion(std::string_view path, Vector3 position);

/// The level's spark object (LevelState::sparcles): a burst of sparks and the sparks sound,
/// switched off until the car's body first strikes something.
GameObject* BuildSparkObject();

}  // namespace fw::game
