/*
 * Registers the loading scene, the game scene with its city content and the farming scenes, then
 * asks for the loading scene by the name it was registered under.
 */
#include "scenes/start_game.h"

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "scenes/city/city_content.h"
#include "scenes/farming/farming_scenes.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"

namespace scenes {

void StartGame(engine::Runtime& runtime) {
  constexpr const char* kLoadingScene = "Loading";
  auto& scenes = runtime.GetSlot<engine::Scenes>();
  scenes.Register(kLoadingScene, BuildLoadingScene);
  RegisterGameScene(LoadCityContent());
  RegisterFarmingScenes();
  scenes.Load(kLoadingScene);
}

}  // namespace scenes
