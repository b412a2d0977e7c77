#pragma once

#include <functional>

#include "engine/camera/framing.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

// The part of the screen that a phase's work is framed in: below what the interface pins along the top, above what it
// pins along the bottom, in from the sides.
namespace scenes {

/// Something pinned along the top: the work stays below it.
void KeepWorkBelow(engine::Widget& widget);
/// Something pinned along the bottom, shown or not: the work stays above it.
void KeepWorkAbove(engine::Widget& widget);
/// Something that comes up along the bottom only in some phases, such as the choice sheet, the joystick or a hint acted
/// out above its caption: the work stays above where it settles, up or not, except in a shot that it never comes up
/// over or one that frames its work again as it comes and goes. It is up while its object is active.
void KeepWorkAboveWhileUp(engine::Widget& widget);
/// Something that shows along the bottom now and then while the player works, such as a hint acted out above its
/// caption: the work stays above it, up or not, so that the view does not move as it comes and goes with the finger,
/// except in a shot that it never comes up over, and while `mayShow` answers that it cannot show, such as in a phase
/// with no hint of that kind or once the hints are done. `mayShow` is asked about as often as the free part of the
/// screen, so it answers cheaply.
void KeepWorkAboveWhereItMayShow(engine::Widget& widget, std::function<bool()> mayShow);
/// Makes the cameras frame their work in what the widgets so named leave free. Widgets that have gone no longer count.
void MeasureFreeScreen();

/// In logical screen units.
engine::Rect FreeScreenArea(engine::Cover cover = engine::Cover::kAll);

}  // namespace scenes
