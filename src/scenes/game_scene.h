#pragma once

#include <vector>

#include "scenes/city/city.h"

namespace scenes {

/// Registers the scene in which the cities are shown and their houses built.
void RegisterGameScene(const std::vector<CityPlan>& cities);

}  // namespace scenes
