#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

// The part of the screen that a phase's work is framed in: below what the interface pins along the top, above what it
// pins along the bottom, in from the sides.
namespace scenes {

/// Something pinned along the top: the work stays below it.
void KeepWorkBelow(engine::Widget& widget);
/// Something pinned along the bottom, shown or not, such as the choice sheet: the work stays above it.
void KeepWorkAbove(engine::Widget& widget);
/// Makes the cameras frame their work in what the widgets so named leave free. Widgets that have gone no longer count.
void MeasureFreeScreen();

/// In logical screen units.
engine::Rect FreeScreenArea();

}  // namespace scenes
