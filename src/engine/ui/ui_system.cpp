/*
 * Finds what lies under the pointer and carries one press from start to release. ObjectAt searches
 * the canvases front to back, and TopmostAt searches each one's tree. OnWidgetInput runs once per
 * pass and keeps the held control in _pressed, which Press sets, Drag may hand to a control
 * further up, and Release clears.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// How far, in screen units, a finger may wander before its press counts as a drag.
constexpr float kDragThreshold = 28;

Ref<Control> LiveControl(const Object& object) {
  const Ref<Control> control = object.Find<Control>();
  return control && control->IsLive() ? control : nullptr;
}

// Tries the children from last to first and before the object itself, so the front one wins.
// Children are searched even when the point is outside this object, unless its widget clips.
Ref<Object> TopmostAt(Object& object, const Placement& placement, Vec2 point) {
  const Ref<Widget> widget = object.Find<Widget>();
  const bool inside = placement.Contains(point);
  if (widget && widget->_clips && !inside) return nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    Object& child = object.Child(i);
    if (!IsShownWithParent(child)) continue;
    if (const Ref<Object> found = TopmostAt(child, Place(child, placement), point)) return found;
  }
  return inside && (LiveControl(object) || (widget && widget->_blocksPointer)) ? &object : nullptr;
}

Ref<Control> DragTakerAbove(const Control& control) {
  for (Ref<Object> object = control.GetObject().Parent(); object; object = object->Parent()) {
    if (const Ref<Control> holder = LiveControl(*object); holder && holder->TakesDrags()) return holder;
  }
  return nullptr;
}

}  // namespace

void UiSystem::Remove(Canvas& canvas) {
  std::erase(_canvases, Ref<Canvas>(canvas));
}

std::vector<Ref<Canvas>> UiSystem::Canvases() const {
  std::vector<Ref<Canvas>> sorted = _canvases;
  std::ranges::sort(sorted, {},
                    [](const Ref<Canvas>& canvas) { return std::pair(canvas->_sortOrder, canvas->InstanceId()); });
  return sorted;
}

Ref<Object> UiSystem::ObjectAt(Vec2 point) const {
  const std::vector<Ref<Canvas>> canvases = Canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (const Ref<Object> found = TopmostAt((*canvas)->GetObject(), CanvasPlacement(), point)) return found;
  }
  return nullptr;
}

void UiSystem::OnWidgetInput() {
  const Vec2 point = Input().PointerPosition();
  // A control that is no longer live is let go before the pointer is read, so it gets no further
  // drags.
  if (_pressed && !_pressed->IsLive()) Release(false);
  if (Input().PointerPressed()) {
    Press(point);
  } else if (_pressed) {
    Drag(point);
  }
  // Counts as inside only if the release lands on the object of the control that holds the press
  // now, which Drag may just have changed.
  if (_pressed && Input().PointerReleased()) Release(ObjectAt(point) == Ref<Object>(_pressed->GetObject()));
}

void UiSystem::Press(Vec2 point) {
  const Ref<Object> object = ObjectAt(point);
  if (!object) return;
  Input().MarkPressTakenByWidget();
  // This is empty for a widget that only blocks: the press is still marked as taken, but no
  // control receives it.
  _pressed = LiveControl(*object);
  _pressPoint = point;
  if (_pressed) _pressed->OnPress(point);
}

void UiSystem::Drag(Vec2 point) {
  if (!_pressed->TakesDrags() && glm::distance(point, _pressPoint) > kDragThreshold) {
    if (const Ref<Control> taker = DragTakerAbove(*_pressed)) {
      Release(false);
      _pressed = taker;
      // The new holder starts from the original press point, so the distance already covered is
      // not lost: after a press at 100 and a move to 130, its first drag is 30.
      taker->OnPress(_pressPoint);
    }
  }
  if (_pressed) _pressed->OnDrag(point);
}

void UiSystem::Release(bool inside) {
  // _pressed must be set on entry, and is already empty when OnRelease runs.
  std::exchange(_pressed, nullptr)->OnRelease(inside);
}

}  // namespace engine
