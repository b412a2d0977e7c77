#pragma once

#include <memory>

#include "engine/render/overlay_pass.h"

namespace platform {
class Window;
}

namespace engine {

/// Draws the debug console while it is open, and meanwhile takes the window's mouse and typing from the game. It sets
/// nothing up before the console first opens. The window and the runtime must outlive it.
std::unique_ptr<OverlayPass> MakeConsolePass(platform::Window& window);

}  // namespace engine
