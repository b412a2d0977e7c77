/*
 * Finds a theme by name and shows its scenery, both through one table indexed by the enum's value.
 */
#include "scenes/city/scenery.h"

#include "scenes/city/themes/themes.h"

namespace scenes {

using namespace engine;

namespace {

struct Theme {
  std::string_view name;
  Scenery (*make)();
};

/// In the order of `SceneryTheme`.
constexpr Theme kThemes[] = {
    {"garden_suburb", GardenSuburb}, {"seaside_village", SeasideVillage}, {"mountain_town", MountainTown}};

}  // namespace

std::optional<SceneryTheme> SceneryThemeNamed(std::string_view name) {
  for (const Theme& theme : kThemes) {
    // The entry's distance from the table's start is the enum's value: 1 for "seaside_village".
    if (theme.name == name) return static_cast<SceneryTheme>(&theme - kThemes);
  }
  return std::nullopt;
}

void AddScenery(Object& city, const SceneryPlan& plan) {
  ShowScenery(city, kThemes[static_cast<int>(plan.theme)].make());
}

}  // namespace scenes
