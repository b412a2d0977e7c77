#include "scenes/game_config.h"

#include "game/core/flow/game_config.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kToCome = Color::Hex(0x8CCBFF, 0.6F);
constexpr Color kNext = Color::Hex(0xA6F58A, 0.66F);
constexpr float kMaxBuildingTime = 8 * 60;

}  // namespace

void FillGameConfig(game::GameConfig& config) {
  config._maxTimeBuildinglevel = kMaxBuildingTime;
  config._transparentHouseBlue = config._transparentInteriorBlue = GhostMaterial(kToCome);
  config._transparentHouseGreen = config._transparentInteriorGreen = GhostMaterial(kNext);
}

}  // namespace scenes
