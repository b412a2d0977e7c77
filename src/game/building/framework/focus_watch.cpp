/*
 * Ties both popup-focus listeners, or a delayed start, to one disposable entity, so that dropping
 * the entity ends whichever is pending.
 */
#include "game/building/framework/focus_watch.h"

#include <utility>

#include "game/core/events/event_manager.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

constexpr float kSubscribeDelay = 0.3F;

void FocusWatch::Start(const Handlers& handlers) {
  Stop();
  const Entity& subscription = _subscription.emplace();
  const auto pause = [this, handler = handlers.pause] {
    _paused = true;
    handler();
  };
  EventManager::StartListening(events::kShowPanelUiFocus, subscription, pause);
  EventManager::StartListening(events::kHidePanelUiFocus, subscription, [this, handler = handlers.resume] {
    _paused = false;
    handler();
  });
  // A popup that is already open sent its event before this subscription, so its state is asked
  // for once.
  if (UI::IsPopupOpen()) pause();
}

void FocusWatch::StartSoon(Handlers handlers) {
  Stop();
  StartAsync(_subscription.emplace(),
             After(kSubscribeDelay, [this, handlers = std::move(handlers)] { Start(handlers); }));
}

void FocusWatch::Stop() {
  _subscription.reset();
  // A watch stopped under a popup no longer hears it close and would otherwise stay paused.
  _paused = false;
}

}  // namespace game
