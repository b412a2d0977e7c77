/*
 * Declares the function that fills the game's configuration from the scenes' side.
 */
#pragma once

namespace game {
class GameConfig;
}

namespace scenes {

void FillGameConfig(game::GameConfig& config);

}  // namespace scenes
