/*
 * Keeps a canvas registered with the UI system while it is enabled, and shrinks its units on
 * narrow screens: a width of 540 gives 0.5.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/ui/ui_system.h"

namespace engine {

float Canvas::Scale() {
  return std::min(1.0F, ScreenSize().x / kDesignWidth);
}

void Canvas::OnEnable() {
  Slot<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
  Slot<UiSystem>().Remove(*this);
}

}  // namespace engine
