#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layout_group.h"

namespace engine {

class Widget;

/// A window onto a longer child, which is dragged along one axis and glides to rest. Content that fits stays put.
class ScrollStrip : public Control {
 public:
  // Set by the scene.
  Ref<Widget> _content;
  Flow _flow = Flow::kRow;
  /// Optional. Each is shown while some of the content lies beyond that end of the window, so that a strip that is
  /// cut off says that it scrolls: left or bottom first.
  Ref<Object> _moreBefore;
  Ref<Object> _moreAfter;

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool inside) override;
  bool TakesDrags() const override { return true; }

 protected:
  void OnUpdate() override;
  void OnDisable() override { _speed = 0; }

 private:
  int Along() const { return static_cast<int>(_flow); }
  void Scroll(float distance);
  void ShowWhatIsHidden() const;

  bool _held = false;
  float _last = 0;
  float _speed = 0;  ///< Screen units a second.
};

}  // namespace engine
