/*
 * Fills the game's configuration with the building time limit, the saveable looks and the
 * see-through materials.
 */
#include "scenes/game_config.h"

#include "game/core/flow/game_config.h"
#include "scenes/house/look_catalog.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kToCome = Color::Hex(0x7DBBFF, 0.7F);
constexpr Color kNext = Color::Hex(0x62F596, 0.8F);
constexpr float kMaxBuildingTime = 8 * 60;

}  // namespace

void FillGameConfig(game::GameConfig& config) {
  config._maxTimeBuildinglevel = kMaxBuildingTime;
  config._prefObjectsSaver = Looks().Saveable();
  // House and interior share one material per colour, so changing it on either shows on both.
  config._transparentHouseBlue = config._transparentInteriorBlue = GhostMaterial(kToCome);
  config._transparentHouseGreen = config._transparentInteriorGreen = GhostMaterial(kNext);
}

}  // namespace scenes
