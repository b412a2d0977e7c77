/*
 * Turns queued platform events into the pointer and key state of one frame.
 */
#include "engine/core/input.h"

#include "engine/core/runtime.h"

namespace engine {

Vec2 ScreenSize() {
  return {kScreenHeight * Runtime::Current().ScreenAspect(), kScreenHeight};
}

void InputState::BeginFrame(std::span<const platform::InputEvent> events) {
  _pressed = _released = false;
  _keysPressed.clear();
  _keysReleased.clear();
  _waiting.insert(_waiting.end(), events.begin(), events.end());
  // Stops after the first press or release, so a down and up that arrive together show in two
  // successive frames; later keys wait too.
  auto next = _waiting.begin();
  while (next != _waiting.end() && !_pressed && !_released) Apply(*next++);
  _waiting.erase(_waiting.begin(), next);
}

void InputState::Apply(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  switch (event.kind) {
    case Kind::kKeyDown: _keysPressed += event.key; return;
    case Kind::kKeyUp: _keysReleased += event.key; return;
    case Kind::kPointerMove: break;
    case Kind::kPointerDown:
      // A repeated down is no new press, and an up without a hold is no release, which is how
      // ForgetHeldPointer silences the later lift.
      _pressed = !_held;
      _held = true;
      if (_pressed) _takenByWidget = false;
      break;
    case Kind::kPointerUp:
      _released = _held;
      _held = false;
      break;
  }
  _share = {event.x, event.y};
}

InputState& Input() {
  return Slot<InputState>();
}

}  // namespace engine
