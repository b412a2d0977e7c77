#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// The game scene's canvas: the panel manager, every panel, and what stays on screen beside them.
void AddGameUi(engine::Object& root);

}  // namespace scenes
