/*
 * Turns requests for taps, drags and steering into the pointer events of one finger. The gestures
 * end in Hold, which marks the frame as wanted and queues a press or a move. TakeEvents must close
 * each frame: it lifts a finger that nothing wanted and hands over the queue.
 */
#include "playtest/hand.h"

#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/cursor/joystick_cursor.h"

namespace playtest {

using namespace engine;
using Kind = platform::InputEvent::Kind;

namespace {

constexpr int kFramesBetweenTaps = 18;
/// A joystick cursor this near its target is eased in.
constexpr float kSlowDownDistance = 0.3F;

/// The middle of the screen, clear of the HUD.
Rect DragRoom() {
  return Rect::Around(ScreenSize() * Vec2(0.5F, 0.45F), {glm::min(ScreenSize().x * 0.8F, 860.0F), 900});
}

Vec2 AtMost(Vec2 vector, float length) {
  return {ClampLength({vector, 0}, length)};
}

}  // namespace

Vec2 OnScreen(Vec3 point) {
  return {Camera::Main()->WorldToScreenPoint(point)};
}

// Both axes lie flat, so a difference in height does not count.
Vec2 AsSeen(Vec3 offset) {
  const Vec3 right = Normalized(Camera::Main()->GetObject().Right() * Vec3(1, 0, 1));
  return {glm::dot(offset, right), glm::dot(offset, glm::cross(right, kUp))};
}

void Hand::Hold(Vec2 point) {
  _wanted = true;
  // A finger at rest sends nothing, but still counts as wanted and so stays down.
  if (_down && point == _position) return;
  _position = point;
  if (!_down) _grip = point;
  Send(std::exchange(_down, true) ? Kind::kPointerMove : Kind::kPointerDown);
}

void Hand::HoldAnywhere() {
  Hold(_down ? _position : DragRoom().Center());
}

// While the finger is down this holds nothing, so TakeEvents lifts it: a press in frame 0 lifts in
// frame 1 and repeats in frame 19.
void Hand::Tap(Vec2 point) {
  _aim = point;
  if (!_down && _framesLifted >= kFramesBetweenTaps) Hold(point);
}

void Hand::TapAnywhere() {
  Tap(DragRoom().Center());
  _aim.reset();
}

void Hand::TapWorld(Vec3 point) {
  const Vec3 seen = Camera::Main()->WorldToScreenPoint(point);
  // A point behind the camera can still project onto the screen, hence the test of depth.
  if (seen.z > 0 && Rect{{0, 0}, ScreenSize()}.Contains(seen)) Tap(seen);
}

bool Hand::TapWidget(const Object& widget) {
  const auto& rectangle = widget.Get<Widget>();
  if (!widget.IsActive() || !rectangle.IsReachable()) return false;
  Tap(rectangle.ScreenRect().Center());
  return true;
}

void Hand::Drag(Vec2 delta) {
  const Vec2 step = AtMost(delta, kDragSpeed);
  const Rect room = DragRoom();
  if (!_down) {
    // Starts on the side away from the motion: in a room 800 wide, a full step right grips 320
    // left of the center, which leaves 720 units to slide.
    Hold(room.Center() - step / kDragSpeed * room.Size() * 0.4F);
  } else if (room.Contains(_position + step)) {
    Hold(_position + step);
  }
}

void Hand::PushJoystick(Vec2 direction) {
  const auto joystick = WorldRoot().FindInChildren<Joystick>();
  if (!joystick) return;
  // The first frame only presses the base; later ones push relative to that grip.
  Hold(_down ? _grip + AtMost(direction, 1) * joystick->Reach() : joystick->_base->ScreenRect().Center());
}

void Hand::Steer(const game::BaseGameCursor& cursor, Vec3 target) {
  _aim = OnScreen(target);
  const Vec2 way = AsSeen(target - cursor.GetObject().Position());
  if (const auto* drag = dynamic_cast<const game::CustomGameCursor*>(&cursor)) {
    if (drag->TakesInput()) Drag(way / drag->DragGain());
  } else if (const auto* stick = dynamic_cast<const game::JoystickGameCursor*>(&cursor)) {
    // At 0.15 from the target this pushes halfway; from 0.3 on, fully.
    if (stick->TakesInput()) PushJoystick(way / kSlowDownDistance);
  } else {
    HoldAnywhere();
  }
}

std::vector<platform::InputEvent> Hand::TakeEvents() {
  _aim.reset();
  // `_down` is cleared only if nothing was wanted, as the second exchange is otherwise skipped.
  if (!std::exchange(_wanted, false) && std::exchange(_down, false)) Send(Kind::kPointerUp);
  _framesLifted = _down ? 0 : _framesLifted + 1;
  return std::exchange(_events, {});
}

void Hand::Send(Kind kind) {
  const Vec2 share = _position / ScreenSize();
  _events.push_back({.kind = kind, .x = share.x, .y = share.y});
}

}  // namespace playtest
