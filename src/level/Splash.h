#pragma once
// The level's splash effects: templates made in code and served through Resources (like
// templates from files), and placing one where something hits water or lava. A placed splash
// removes itself once its drops have fallen.

#include <optional>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
}

namespace fw::game {

inline constexpr std::string_view kWaterSplashPath = "FX/WaterSplash";
inline constexpr std::string_view kLavaSplashPath = "FX/LavaSplash";

/// Lets Resources make the splash templates under "FX/"; safe to call more than once.
void RegisterSplashTemplates();

/// A copy of a splash template at a pose (and scale, when given), at the root of the level;
/// null when there is no template.
GameObject* PlaceSplash(const Ref<GameObject>& splashTemplate, Vector3 position,
                        Quaternion rotation, std::optional<Vector3> scale = std::nullopt);

/// Plays the level's splash sound when the level has its sound slots.
void PlaySplashSound();

}  // namespace fw::game
