/*
 * Keeps the listeners and passes them posted ad events.
 */
#include "platform/services/ad_mediation.h"

#include <utility>

namespace platform {

AdMediation::ListenerId AdMediation::Listen(Listener listener) {
  // Ids start at 1 and grow, so the map's order is the order of adding.
  _listeners.emplace(++_lastListenerId, std::move(listener));
  return _lastListenerId;
}

void AdMediation::Emit(AdEvent event) {
  Post([this, event = std::move(event)] {
    // The copy lets a listener add or remove listeners during the loop; the check below skips
    // those already removed.
    const std::map<ListenerId, Listener> snapshot = _listeners;
    for (const auto& [id, listener] : snapshot) {
      if (_listeners.contains(id)) RunGuarded([&] { listener(event); });
    }
  });
}

}  // namespace platform
