#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "scenes/city/scenery.h"

namespace scenes {

/// A house in its three forms, each built around the middle of its plot.
struct PlotPlan {
  std::string id;
  engine::ObjectTemplate house;  ///< The playable one.
  engine::ObjectTemplate ghost;
  engine::ObjectTemplate finished;
  engine::Vec3 top = engine::kZero;  ///< The middle of its ridge, on which the plot's pin stands.
};

struct CityPlan {
  std::string id;  ///< Also the name that the player sees.
  SceneryPlan scenery;
  std::vector<PlotPlan> plots;  ///< Along the street, in play order.
};

/// A `game::Level` with its scenery and a marker on every plot. Also registers the houses as assets.
engine::ObjectTemplate CityTemplate(const CityPlan& plan);

}  // namespace scenes
