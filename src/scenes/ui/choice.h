#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace game {
struct ItemStorage;
}

// The two menus in which looks are chosen. Each function adds its panel, switched off, and beside it the component that
// listens for requests, and gives the panel for the manager's `_canvasPanels`. `screen` is still inactive.
namespace scenes {

/// A sheet along the bottom that leaves the work in view.
engine::Object& AddSelectMenu(engine::Object& screen, std::shared_ptr<const game::ItemStorage> items);
engine::Object& AddChoicePopup(engine::Object& screen);

}  // namespace scenes
