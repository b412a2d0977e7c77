#pragma once

#include <vector>

#include "scenes/city/city.h"

namespace scenes {

/// The game's cities with their houses. Also adds the houses' rewards and choices to the default remote document, so
/// call it once a launch, before the configuration is fetched. A mistake throws `platform::ContentError`.
std::vector<CityPlan> LoadCityContent();

}  // namespace scenes
