#include "game/publisher/game/quillon_manager.h"

#include <utility>

#include "game/core/events/event_manager.h"

namespace game {

void QuillonManager::Publish(game::VarionConfig config) {
  _varionConfig = std::move(config);
  EventManager::EmitEvent(events::kVarionFetchedConfig, *_varionConfig);
  _isFetchVarionconfig = true;
}

}  // namespace game
