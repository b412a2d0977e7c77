#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// After the game scene: the camera service knows a farming scene by its later place in the order.
void RegisterFarmingScenes();

/// A forest clearing with a sawmill.
void BuildWoodScene(engine::Object& root);
/// A clay pit with a kiln.
void BuildBricksScene(engine::Object& root);

}  // namespace scenes
