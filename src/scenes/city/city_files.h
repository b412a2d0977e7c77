#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/city/city.h"

namespace platform {
class ContentNode;
}

namespace scenes {

/// Makes a plot of a house's description, given as a resource such as "content/houses/cottage.json".
using PlotReader = std::function<PlotPlan(const std::string& resource)>;

/// The cities that content/cities/index.json lists, in play order. A mistake throws `platform::ContentError`.
std::vector<CityPlan> LoadCities(const PlotReader& readPlot);

/// One city's description. No id in it may be one of an `earlier` city's.
CityPlan ReadCity(const platform::ContentNode& city, const std::vector<CityPlan>& earlier, const PlotReader& readPlot);

}  // namespace scenes
