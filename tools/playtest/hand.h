#pragma once

#include <optional>
#include <vector>

#include "platform/input_event.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {
class BaseGameCursor;
}

namespace playtest {

/// The bot's only way to act: one finger, in logical screen units. Ask for one thing a frame; in a frame in which
/// nothing is asked, it lifts.
class Hand {
 public:
  /// The fastest that it drags, in screen units a frame.
  static constexpr float kDragSpeed = 12;

  /// Presses there, or slides there if it is down already.
  void Hold(engine::Vec2 point);
  /// Presses in the middle of the screen and stays.
  void HoldAnywhere();
  /// Asked for in every frame, it taps about three times a second.
  void Tap(engine::Vec2 point);
  /// Taps for a tool that takes a press wherever it lands.
  void TapAnywhere();
  /// Taps where the camera sees a point, if that is on the screen.
  void TapWorld(engine::Vec3 point);
  /// Taps a widget, such as a button, and answers true, if a press would reach it.
  bool TapWidget(const engine::Object& widget);
  /// Slides by `delta`, at most at its drag speed, and takes a new grip when it runs out of room.
  void Drag(engine::Vec2 delta);
  /// Holds the on-screen joystick, if it is shown, `direction` of the way out.
  void PushJoystick(engine::Vec2 direction);
  /// Takes a drag cursor or a joystick cursor toward a point on the ground. On any other it just holds.
  void Steer(const game::BaseGameCursor& cursor, engine::Vec3 target);

  bool IsDown() const { return _down; }
  engine::Vec2 Position() const { return _position; }
  /// Frames since it last lifted; 0 while it is down.
  int FramesLifted() const { return _framesLifted; }
  /// What it was asked in this frame to press or steer toward, on the screen; none for a press that may land anywhere.
  std::optional<engine::Vec2> Aim() const { return _aim; }
  /// Ends the frame.
  std::vector<platform::InputEvent> TakeEvents();

 private:
  void Send(platform::InputEvent::Kind kind);

  std::vector<platform::InputEvent> _events;
  std::optional<engine::Vec2> _aim;
  engine::Vec2 _position{0, 0};
  engine::Vec2 _grip{0, 0};
  bool _down = false;
  bool _wanted = false;
  int _framesLifted = 0;
};

/// Where the camera sees a point.
engine::Vec2 OnScreen(engine::Vec3 point);
/// An offset along the ground as the screen's right and up.
engine::Vec2 AsSeen(engine::Vec3 offset);

}  // namespace playtest
