#pragma once

#include "engine/scene/object.h"

namespace game {
class ButtonSettings;
}

namespace scenes {

/// In the top right corner. Keep it outside the panels: a house can be built under the start screen too.
game::ButtonSettings& AddSettingsButton(engine::Object& safeArea);
/// Gives the panel, switched off, for the manager's `_canvasPanels`.
engine::Object& AddSettingsPanel(engine::Object& screen, game::ButtonSettings& opener);

}  // namespace scenes
