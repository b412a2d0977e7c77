#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Widget;

/// The on-screen joystick. Its widget is the area that takes the press; the base jumps to where the finger lands and
/// goes back to its resting place afterwards.
class Joystick : public Control {
 public:
  // Set by the scene.
  Ref<Widget> _base;    ///< Pivoted at its middle. Half its width is the handle's reach.
  Ref<Widget> _handle;  ///< A child of the base.
  float _restAlpha = 0.75F;

  Signal<> Pressed;
  Signal<> Released;

  /// x right and y up, no longer than 1; exactly zero at rest.
  Vec2 Direction() const { return _direction; }
  float Horizontal() const { return _direction.x; }
  float Vertical() const { return _direction.y; }
  /// The drag, in screen units, that pushes it all the way.
  float Reach() const;
  /// Lets go as if the pointer had lifted; raises `Released` whether or not it was held.
  void Release();

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool inside) override;

 protected:
  void OnEnable() override { Rest(); }
  void OnDisable() override { OnRelease(false); }

 private:
  void Rest();

  bool _held = false;
  Vec2 _origin{0, 0};
  Vec2 _restPosition{0, 0};
  Vec2 _direction{0, 0};
};

}  // namespace engine
