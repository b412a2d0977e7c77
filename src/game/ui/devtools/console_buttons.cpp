#include "game/ui/devtools/console_buttons.h"

#include <cstdint>

#include "platform/platform.h"
#include "engine/scene/object.h"
#include "game/ui/devtools/debug_options.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLongestOrdinaryPress = 10;

}  // namespace

void DebugConsoleButton::OnPress(Vec2 point) {
  Button::OnPress(point);
  _pressTime = RealTime();
}

void DebugConsoleButton::OnRelease(bool inside) {
  Button::OnRelease(inside);
  const auto seconds = static_cast<std::int64_t>(RealTime() - _pressTime) % kSecondsPerMinute;
  if (!_doesNothing && seconds > kLongestOrdinaryPress) OpenDebugConsole(ConsoleTab::kOptions);
}

void DisablerNonDebug::OnCreate() {
  // The console that a long press starts in a player's build leaves these hidden: they wipe saves and jump levels.
  if (!Device().IsDeveloper()) GetObject().SetActive(false);
}

void DebugPanelButton::OnStart() {
  _button->SetActive(false);
}

}  // namespace game
