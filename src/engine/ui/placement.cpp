/*
 * Finds where canvas objects lie by carrying a rectangle, an origin and a pair of axes from parent
 * to child, starting from the canvas. Each step settles the widget's rectangle in its parent, by a
 * layout group or by anchors, and then applies position, rotation and scale about the pivot. A
 * size may depend on content, so sizing can descend through nested groups before a place is known.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

std::optional<Vec2> SeenAt(const Object& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(object.Position());
  // A point behind the camera can still project to an x and y, so the depth decides.
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

Vec2 ContentSize(const Object& object, float width) {
  if (const Ref<LayoutGroup> group = object.Find<LayoutGroup>()) return group->Measure(width);
  if (const Ref<Label> label = object.Find<Label>()) return label->Measure(width);
  return {0, 0};
}

/// The widget's rectangle in its parent's units, before its anchored position moves it.
Rect RestingRect(const Widget& widget, const Placement& parent) {
  const Object& object = widget.GetObject();
  const Ref<LayoutGroup> group = object.Parent()->Find<LayoutGroup>();
  // The group lists only active children that do not ignore it; others fall back to their anchors.
  if (group && !widget._ignoreLayout && object.IsActiveSelf()) return group->SlotOf(object, parent.rect);

  Rect anchors{parent.rect.At(widget._anchorMin), parent.rect.At(widget._anchorMax)};
  if (widget._worldAnchor) {
    // Both anchors meet in one point, so the size comes from the widget alone.
    if (const auto point = SeenAt(*widget._worldAnchor)) anchors.min = anchors.max = parent.ToLocal(*point);
  }
  // In a parent 400 wide, anchors from 0 to 1 and a size of -20 give 380; pivoted in the middle,
  // the left edge lies at 200 - 190 = 10.
  const Vec2 size = FitToContent(object, anchors.Size() + widget._size);
  const Vec2 corner = anchors.At(widget._pivot) - size * widget._pivot;
  return {corner, corner + size};
}

}  // namespace

Rect Placement::ScreenRect() const {
  const Vec2 half = rect.Size() * 0.5F;
  // The absolute axes give the extent of the turned corners: a 100 by 40 rectangle turned by 90
  // degrees yields 40 by 100.
  return Rect::Around(ToScreen(rect.Center()), 2.0F * (glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y)));
}

Placement CanvasPlacement() {
  const float scale = Canvas::Scale();
  return {Rect::Around({0, 0}, ScreenSize() / scale), ScreenSize() * 0.5F, glm::mat2(scale)};
}

Placement Place(const Object& object, const Placement& parent) {
  const Ref<Widget> widget = object.Find<Widget>();
  const Rect resting = widget ? RestingRect(*widget, parent) : parent.rect;
  const Vec2 pivot = resting.At(widget ? widget->_pivot : anchor::kCenter);
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  // Measuring the rectangle from the pivot puts the pivot at zero, so the axes turn and scale
  // about it.
  return {.rect = {resting.min - pivot, resting.max - pivot},
          .origin = parent.ToScreen(pivot + Vec2(object.LocalPosition())),
          .axes = parent.axes * glm::mat2(Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y)};
}

Placement PlacementOf(const Object& object) {
  if (!object.Parent() || object.Find<Canvas>()) return CanvasPlacement();
  return Place(object, PlacementOf(*object.Parent()));
}

Vec2 FitToContent(const Object& object, Vec2 size) {
  const Widget& widget = object.Get<Widget>();
  // The width is settled first, because the height of wrapped text depends on it.
  if (widget._fitWidth) size.x = std::max(size.x, ContentSize(object, TextRequest::kUnbounded).x);
  if (widget._fitHeight) size.y = std::max(size.y, ContentSize(object, size.x).y);
  return size;
}

bool IsShownWithParent(const Object& object) {
  if (!object.IsActiveSelf() || object.Find<Canvas>()) return false;
  const Ref<Widget> widget = object.Find<Widget>();
  return !widget || !widget->_worldAnchor || SeenAt(*widget->_worldAnchor);
}

}  // namespace engine
