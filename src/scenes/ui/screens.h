#pragma once

#include "engine/scene/object.h"

namespace game {
class LoadingBar;
}

// The screens around play. A `screen` fills the panels' canvas and is still inactive. A function that adds a panel adds
// it switched off, and gives it for the manager's `_canvasPanels`.
namespace scenes {

/// Clouds, hills and trees for a screen of sky.
void AddCountryside(engine::Object& screen);

/// The logo, the title and the bar, on a canvas of their own.
game::LoadingBar& AddLaunchScreen(engine::Object& root);
/// What is shown while a house loads, on a canvas of its own.
void AddLoadingScreen(engine::Object& root);

/// A prompt over the scene. It takes only the taps that no button wants.
engine::Object& AddStartScreen(engine::Object& screen);
engine::Object& AddGameplayScreen(engine::Object& screen);
/// With the check of the connection beside it.
engine::Object& AddNoInternetMenu(engine::Object& screen);

}  // namespace scenes
