/*
 * Holds the steps that the popup and the menu share: sending a request to one of them by event,
 * unpacking it from the payload, and announcing the picked item.
 */
#include "game/ui/choice/pick.h"

#include <stdexcept>

#include "game/core/events/event_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/choice/item_select.h"

namespace game {

void AskForChoice(const DataSelect& request) {
  EventManager::EmitEvent(request.Items().size() == 2 ? events::kShowSelectPopup : events::kShowSelectMenu, request);
}

const DataSelect& RequestIn(const EventData& payload) {
  const auto* request = payload.Value<DataSelect>();
  if (request == nullptr) throw std::invalid_argument("A choice was asked for without a DataSelect");
  return *request;
}

void AnnouncePick(const std::string& rewardKey, const std::string& keyEvent, const engine::Ref<ItemSelect>& item) {
  // The reward is reported before the item's event goes out. An empty key or an absent analytics
  // instance skips the report but not the event.
  if (const auto analytics = EventsAnalytics::Instance(); analytics && !rewardKey.empty()) {
    analytics->OnRecievedAward(rewardKey);
  }
  EventManager::EmitEvent(keyEvent, item);
}

}  // namespace game
