#pragma once

namespace engine {
class Object;
}

// What lies over the city map. `hud` is the HUD's safe area, still inactive.
namespace scenes {

/// Under the strip along the top.
void AddCitySwitcher(engine::Object& hud);
/// At the bottom, with its hand.
void AddStartButton(engine::Object& hud);

}  // namespace scenes
