/*
 * Turns a `CityPlan` into a template that builds scenery, the level's components and one marker
 * per plot. `CityTemplate` registers the playable houses at once, while the rest is built when the
 * template is instantiated. The address from `HouseAddress` ties the two together: the
 * registration, the marker, the level and the configurator all use it for a plot's house.
 */
#include "scenes/city/city.h"

#include <any>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/flow/level_configurator.h"
#include "game/ui/hud/land_ui.h"
#include "scenes/ui/hud.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// Makes its look when it is first shown, so that a city that is only asked about its plots costs next to nothing.
class LookOnDemand : public Component {
 public:
  explicit LookOnDemand(ObjectTemplate look) : _look(std::move(look)) {}

 private:
  void OnCreate() override { _look.Instantiate(GetObject()); }

  ObjectTemplate _look;
};

Object& AddHiddenLook(Object& parent, std::string name, const ObjectTemplate& look) {
  Object& container = parent.AddChild(std::move(name));
  // Switched off before the component is added, so that `OnCreate`, and with it the look, waits
  // until the container is shown.
  container.SetActive(false);
  container.Add<LookOnDemand>(look);
  return container;
}

std::string HouseAddress(const PlotPlan& plot) {
  return "houses/" + plot.id;
}

LandShadow& AddMarker(Object& city, const PlotPlan& plot, int index) {
  Object& object = city.AddChild(plot.id + " marker", PlotCentre(index));
  auto& marker = object.Add<LandShadow>();
  marker._id = plot.id;
  marker._index = index;
  marker._refland = HouseAddress(plot);
  marker._shadowContainer = AddHiddenLook(object, "Ghost", plot.ghost);
  marker._renderContainer = AddHiddenLook(object, "Finished", plot.finished);
  marker._landUi = AddLandUI(object, object.AddChild("Pin", plot.top));
  // The handler is attached through `_landUi`, so this has to follow the assignment above.
  marker._landUi->_buttonBuild->Clicked.Add(marker, &LandShadow::OnClickBuild);
  return marker;
}

void BuildCity(Object& root, const CityPlan& plan) {
  root.Add<LookOnDemand>(ObjectTemplate("Surroundings", [plan](Object& land) { AddScenery(land, plan.scenery); }));
  auto& configurator = root.Add<LevelConfigurator>();
  auto& level = root.Add<Level>();
  root.Add<LevelGenerator>();
  level._id = plan.id;
  for (const PlotPlan& plot : plan.plots) {
    // The index is taken before this marker joins the list. All three lists grow once per plot and
    // in the plan's order, so the same position means the same plot in each.
    level._landsShadow.emplace_back(AddMarker(root, plot, level.CountLands()));
    level._landRefs.push_back(HouseAddress(plot));
    configurator._landRefs.push_back({plot.id, HouseAddress(plot)});
  }
}

}  // namespace

ObjectTemplate CityTemplate(const CityPlan& plan) {
  for (const PlotPlan& plot : plan.plots) {
    // The lambda holds its own copy of the house, because the asset may be asked for after the
    // caller's `plan` is gone.
    Slot<Assets>().Register(HouseAddress(plot), [house = plot.house] { return std::any(house); });
  }
  return {plan.id, [plan](Object& root) { BuildCity(root, plan); }};
}

}  // namespace scenes
