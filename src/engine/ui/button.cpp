/*
 * Turns a press and a release inside into a click, and moves the dip a little at every update; a
 * toggle flips itself before passing the click on.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kDipTime = 0.05F;
constexpr float kRiseTime = 0.12F;

}  // namespace

void Button::OnPress(Vec2 /*point*/) {
  _held = _interactable;
}

void Button::OnRelease(bool inside) {
  if (std::exchange(_held, false) && inside && _interactable) Click();
}

void Button::OnUpdate() {
  // The negative divisor makes the step go down: a full dip takes 0.05 seconds, the way back 0.12.
  _dip = Clamp01(_dip + kFrameTime / (_held ? kDipTime : -kRiseTime));
}

void Button::OnDisable() {
  _held = false;
  _dip = 0;
}

void Toggle::SetOn(bool on) {
  _on = on;
  if (_onLook) _onLook->SetActive(on);
  if (_offLook) _offLook->SetActive(!on);
}

void Toggle::Click() {
  SetOn(!_on);
  Changed(_on);
  Button::Click();
}

}  // namespace engine
