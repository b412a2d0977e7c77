#pragma once

#include "engine/ui/draw/painter.h"

namespace engine {

/// Paints every shown canvas, back to front, for a picture `pixelHeight` high. Needs no GL context.
Painter PaintCanvases(Atlas& atlas, int pixelHeight);

}  // namespace engine
