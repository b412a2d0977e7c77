#pragma once

#include <memory>

#include "engine/render/overlay_pass.h"

namespace engine {

/// The overlay that draws every shown canvas. A GL context must be current.
std::unique_ptr<OverlayPass> MakeUiPass();

}  // namespace engine
