#include "scenes/start_game.h"

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"

namespace scenes {

void StartGame(engine::Runtime& runtime) {
  auto& scenes = runtime.GetSlot<engine::Scenes>();
  scenes.Register("Loading", [](engine::Object& /*root*/) {});
  scenes.Load("Loading");
}

}  // namespace scenes
