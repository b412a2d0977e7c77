/*
 * Edits a widget's anchors, size and position, and answers where it is on the screen. Nothing
 * measured is stored here: sizes and rectangles are asked of the placement code on every call, so
 * they reflect earlier changes at once.
 */
#include "engine/ui/widget.h"

#include "engine/core/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"

namespace engine {

Widget& Widget::Pin(Vec2 point, Vec2 offset) {
  _anchorMin = _anchorMax = _pivot = point;
  SetAnchoredPosition(offset);
  return *this;
}

Widget& Widget::Stretch(Insets margins) {
  _anchorMin = anchor::kBottomLeft;
  _anchorMax = anchor::kTopRight;
  _size = -margins.Total();
  // The position belongs to the pivot, so its share of the size is added. With margins of 10 left
  // and 30 right and a centred pivot, the size is -40 and x is 10 - 20 = -10.
  SetAnchoredPosition(Vec2(margins.left, margins.bottom) + _size * _pivot);
  return *this;
}

Widget& Widget::Resize(Vec2 size) {
  _size = size;
  return *this;
}

Vec2 Widget::AnchoredPosition() const {
  return Vec2(GetObject().LocalPosition());
}

void Widget::SetAnchoredPosition(Vec2 position) {
  GetObject().SetLocalPosition(Vec3(position, 0));
}

Vec2 Widget::Size() const {
  return PlacementOf(GetObject()).rect.Size();
}

Rect Widget::ScreenRect() const {
  return PlacementOf(GetObject()).ScreenRect();
}

void Widget::SetScreenPosition(Vec2 point) {
  const Placement parent = PlacementOf(*GetObject().Parent());
  // A parent scaled to nothing has axes that cannot be inverted, so the widget stays where it is.
  if (glm::determinant(parent.axes) == 0) return;
  SetAnchoredPosition(AnchoredPosition() + parent.ToLocal(point) - parent.ToLocal(Place(GetObject(), parent).origin));
}

bool Widget::IsReachableAt(Vec2 point) const {
  if (!Rect{{0, 0}, ScreenSize()}.Contains(point)) return false;
  const Ref<Object> found = Slot<UiSystem>().ObjectAt(point);
  return found && found->IsInside(GetObject());
}

Tween FadeTo(Widget& widget, float alpha, float seconds) {
  return TweenValue(widget, widget._alpha, alpha, seconds, [&widget](float value) { widget._alpha = value; });
}

}  // namespace engine
