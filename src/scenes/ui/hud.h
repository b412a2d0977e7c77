#pragma once

#include "engine/scene/object.h"

namespace game {
class LandUI;
class LevelNumberText;
class ProgressBar;
class SmilePopup;
}  // namespace game

// What floats over the scene. A `screen` is an object that fills a canvas. Build these under an inactive object.
namespace scenes {

/// A pill, for the caller to pin.
game::LevelNumberText& AddLevelNumber(engine::Object& parent);
game::ProgressBar& AddToolProgressBar(engine::Object& screen);
game::SmilePopup& AddSmilePopup(engine::Object& screen);
/// A plot's buttons, on a canvas of their own under the panels. They stand on the point where `anchor` is seen.
game::LandUI& AddLandUI(engine::Object& plot, engine::Object& anchor);

}  // namespace scenes
