#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

/// The way into the game: registers its scenes and asks for the first, which the next frame loads.
void StartGame(engine::Runtime& runtime);

}  // namespace scenes
