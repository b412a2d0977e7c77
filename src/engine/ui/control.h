#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A widget that answers the pointer. It hides what lies under it from presses, and follows a press that landed on it
/// until the pointer lifts. Points are on the logical screen.
class Control : public Component {
 public:
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// `inside` is false when the pointer lifted elsewhere, or the press was taken away.
  virtual void OnRelease(bool /*inside*/) {}
  /// A control that takes drags also takes over, once they move, the presses on the controls that it holds.
  virtual bool TakesDrags() const { return false; }
};

}  // namespace engine
