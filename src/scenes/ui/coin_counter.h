#pragma once

namespace engine {
class Object;
}

namespace scenes {

/// In the top left corner of the HUD's safe area.
void AddCoinCounter(engine::Object& hud);

}  // namespace scenes
