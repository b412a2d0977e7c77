/*
 * Publishes a test's configuration through QuillonManager, creating the EventManager first and
 * QuillonManager second, each only where none exists, so that a later call can publish again
 * through the same objects.
 */
#include "support/remote_config.h"

#include "platform/json.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/quillon_manager.h"

namespace test {

using namespace engine;
using namespace game;

void ActivateRemoteConfig(std::string_view flatJson) {
  if (WorldRoot().FindAllInChildren<EventManager>().empty()) Object::Create("EventManager").Add<EventManager>();
  if (!QuillonManager::Instance()) Object::Create("QuillonManager").Add<QuillonManager>();
  QuillonManager::Instance()->Publish(VarionConfig().With(platform::ParseJson(flatJson)));
}

}  // namespace test
