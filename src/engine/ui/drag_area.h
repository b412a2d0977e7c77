#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// Reports drags that begin on its widget.
class DragArea : public Control {
 public:
  Signal<Vec2> Began;    ///< With the point pressed.
  Signal<Vec2> Dragged;  ///< With the pointer's move since the last report, in screen units.
  Signal<> Ended;

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool inside) override;
  bool TakesDrags() const override { return true; }

 private:
  Vec2 _last{0, 0};
};

}  // namespace engine
