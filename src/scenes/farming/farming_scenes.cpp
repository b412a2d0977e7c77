/*
 * Registers the builders of both farming scenes under the names in LoadMaterialMining, which are
 * unpacked by position: wood first, then bricks.
 */
#include "scenes/farming/farming_scenes.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "game/farming/inventory/resources_screen.h"

namespace scenes {

void RegisterFarmingScenes() {
  const auto& [wood, bricks] = game::LoadMaterialMining::MATERIAL_SNECES;
  engine::Slot<engine::Scenes>().Register(std::string(wood), BuildWoodScene);
  engine::Slot<engine::Scenes>().Register(std::string(bricks), BuildBricksScene);
}

}  // namespace scenes
