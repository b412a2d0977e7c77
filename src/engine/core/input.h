#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr float kScreenHeight = 1920;

/// The logical screen: `kScreenHeight` high at any window size, origin at the bottom left.
Vec2 ScreenSize();

/// The pointer and keys as they stand in this frame.
class InputState {
 public:
  /// In logical screen units.
  Vec2 PointerPosition() const { return _share * ScreenSize(); }
  /// True from the frame of the press to the frame before the release.
  bool PointerHeld() const { return _held; }
  bool PointerPressed() const { return _pressed; }
  bool PointerReleased() const { return _released; }
  /// Keys are upper-case letters and digits.
  bool KeyPressed(char key) const { return _keysPressed.find(key) != std::string::npos; }
  bool KeyReleased(char key) const { return _keysReleased.find(key) != std::string::npos; }

  /// Whether a widget took the current or latest press. Such a press touches no collider; polling still sees it.
  bool PressTakenByWidget() const { return _takenByWidget; }
  void MarkPressTakenByWidget() { _takenByWidget = true; }

  /// Treats a finger that is down as lifted: it is seen again only once it has come up and pressed anew, with no
  /// release in between. A new scene calls it, so that a hold begun on what was there before moves none of its tools.
  void ForgetHeldPointer() { _held = _pressed = _released = false; }

  /// Takes at most one press or release a frame and keeps the rest for later, so that no tap is too short to be seen.
  void BeginFrame(std::span<const platform::InputEvent> events);

 private:
  void Apply(const platform::InputEvent& event);

  std::vector<platform::InputEvent> _waiting;
  Vec2 _share{0, 0};
  bool _held = false;
  bool _pressed = false;
  bool _released = false;
  bool _takenByWidget = false;
  std::string _keysPressed;
  std::string _keysReleased;
};

InputState& Input();

}  // namespace engine
