#pragma once

#include <vector>

#include "engine/core/entity.h"

namespace engine {
class Object;
}

namespace scenes {

/// A tab on the screen's left edge that opens a card of cheat buttons and debug widgets. Players do not see it, and it
/// keeps `object` for the whole run. A developer build also starts the debug console.
void AddDeveloperTools(engine::Object& object);

/// Two panels that show the least a panel can be, for the developer tools to open by their id: one that is destroyed
/// once it has been closed, and then one that stays. They go into the game's panel manager.
std::vector<engine::Ref<engine::Object>> AddSamplePanels(engine::Object& canvas);

/// Lets a long press on a widget start the debug console. Nothing shows that it is a button.
void MakeConsoleButton(engine::Object& widget);

}  // namespace scenes
