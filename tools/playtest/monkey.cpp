/*
 * Plays random gestures one frame per call: a plan sets the end points, the frames to hold and the
 * pause after them, and a counter runs through both before the next plan.
 */
#include "playtest/monkey.h"

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace playtest {

using namespace engine;

constexpr int kLongestHold = 90;
constexpr int kLongestPause = 20;

void Monkey::Play(Hand& hand) {
  // All counters start at zero, so the very first call plans a gesture.
  if (_frame == _totalFrames) PlanGesture();
  // With 4 held frames the progress is 0, 0.25, 0.5 and 0.75, so a drag stops just short of its
  // end.
  if (_frame < _heldFrames) hand.Hold(Lerp(_from, _to, static_cast<float>(_frame) / static_cast<float>(_heldFrames)));
  ++_frame;
}

void Monkey::PlanGesture() {
  const bool drags = _random.Integer(0, 2) == 0;
  _from = Anywhere();
  const auto buttons = WorldRoot().FindAllInChildren<Button>();
  if (!drags && !buttons.empty() && _random.Integer(0, 3) == 0) {
    const auto& button = buttons[static_cast<std::size_t>(_random.Integer(0, static_cast<int>(buttons.size())))];
    if (const auto widget = button->GetObject().Find<Widget>()) _from = widget->ScreenRect().Center();
  }
  _to = drags ? Anywhere() : _from;
  _frame = 0;
  _heldFrames = _random.Integer(1, drags ? kLongestHold : 4);
  _totalFrames = _heldFrames + _random.Integer(1, kLongestPause);
}

Vec2 Monkey::Anywhere() {
  return Vec2{_random.Range(0, 1), _random.Range(0, 1)} * ScreenSize();
}

}  // namespace playtest
