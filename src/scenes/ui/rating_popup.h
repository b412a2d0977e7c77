#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// Adds the popup, switched off, and beside it the component that offers it. Gives the panel for the manager's
/// `_canvasPanels`.
engine::Object& AddRatingPopup(engine::Object& screen);

}  // namespace scenes
