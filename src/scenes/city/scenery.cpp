#include "scenes/city/scenery.h"

#include <map>

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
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

/// A city is built again after every farming trip; its meshes are made only once.
struct SceneryCache {
  std::map<SceneryTheme, Scenery> made;
};

const Scenery& SceneryOf(SceneryTheme theme) {
  auto& made = Slot<SceneryCache>().made;
  if (!made.contains(theme)) made.emplace(theme, kThemes[static_cast<int>(theme)].make());
  return made.at(theme);
}

}  // namespace

std::optional<SceneryTheme> SceneryThemeNamed(std::string_view name) {
  for (const Theme& theme : kThemes) {
    if (theme.name == name) return static_cast<SceneryTheme>(&theme - kThemes);
  }
  return std::nullopt;
}

void AddScenery(Object& city, const SceneryPlan& plan) {
  const Scenery& scenery = SceneryOf(plan.theme);
  Object& root = city.AddChild("Scenery");
  root.Add<Lighting>()._settings = scenery.lighting;
  for (const MeshPtr& mesh : scenery.solids) ShowMesh(root.AddChild("Solids"), mesh);
  for (const MeshPtr& mesh : scenery.grounds) ShowMesh(root.AddChild("Ground"), mesh)->_castsShadow = false;
  ShowMesh(root.AddChild("Water"), scenery.water, WaterMaterial({}))->_castsShadow = false;
}

}  // namespace scenes
