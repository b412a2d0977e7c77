#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace scenes {

/// Adds the popups that follow a house or a demolition and the one that offers coins, all switched off, and gives them
/// for the manager's `_canvasPanels`.
std::vector<engine::Ref<engine::Object>> AddLevelPopups(engine::Object& screen);

}  // namespace scenes
