/*
 * Passes pointer events on as signals, remembering the last point so that moves are reported as
 * differences.
 */
#include "engine/ui/drag_area.h"

#include <utility>

namespace engine {

void DragArea::OnPress(Vec2 point) {
  _last = point;
  Began(point);
}

void DragArea::OnDrag(Vec2 point) {
  if (point != _last) Dragged(point - std::exchange(_last, point));
}

void DragArea::OnRelease(bool /*inside*/) {
  Ended();
}

}  // namespace engine
