#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "support/runtime_fixture.h"

namespace test {

/// A launch with one empty canvas on a screen of 1080 by 1920 units.
class UiFixture : public RuntimeFixture {
 protected:
  void OnLaunch() override { _canvas = NewCanvas(0); }

  static engine::Object& NewCanvas(int sortOrder) {
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<engine::Canvas>()._sortOrder = sortOrder;
    return canvas;
  }
  static engine::Widget& NewWidget(engine::Object& parent, engine::Vec2 size) {
    return parent.AddChild("Widget").Add<engine::Widget>().Resize(size);
  }
  /// A `T` on a new widget whose corners are given from its parent's bottom left.
  template <class T>
  static T& New(engine::Object& parent, engine::Rect rect) {
    return NewWidget(parent, rect.Size()).Pin(engine::anchor::kBottomLeft, rect.min).GetObject().Add<T>();
  }
  static engine::Widget& WidgetOf(const engine::Component& component) {
    return component.GetObject().Get<engine::Widget>();
  }

  engine::Ref<engine::Object> _canvas;
};

inline testing::AssertionResult Covers(const engine::Widget& widget, engine::Rect expected) {
  constexpr float kTolerance = 0.05F;
  const engine::Rect actual = widget.ScreenRect();
  const testing::AssertionResult low = Near({actual.min, 0}, {expected.min, 0}, kTolerance);
  return low ? Near({actual.max, 0}, {expected.max, 0}, kTolerance) : low;
}

}  // namespace test
