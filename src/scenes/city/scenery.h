#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace scenes {

// Every city is one street. Its plots lie side by side along x, at y = 0, with the road in front of them toward -z.
inline constexpr int kPlotsPerCity = 4;
inline constexpr float kPlotSpacing = 18;
inline constexpr float kPlotWidth = 14;
inline constexpr float kPlotDepth = 16;

constexpr engine::Vec3 PlotCentre(int plot) {
  return {kPlotSpacing * static_cast<float>(plot), 0, 0};
}

enum class SceneryTheme : std::uint8_t { kGardenSuburb, kSeasideVillage, kMountainTown };

/// From "garden_suburb", "seaside_village" or "mountain_town"; none for any other name.
std::optional<SceneryTheme> SceneryThemeNamed(std::string_view name);

struct SceneryPlan {
  SceneryTheme theme = SceneryTheme::kGardenSuburb;
};

/// Gives `city` a child with the street, the bare lawns of the plots, the land around them and its lighting. Nothing
/// in it has a collider, and nothing tall stands between a plot and the cameras that look at it.
void AddScenery(engine::Object& city, const SceneryPlan& plan);

}  // namespace scenes
