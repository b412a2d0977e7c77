#pragma once

#include <string>

#include "engine/core/entity.h"

namespace game {

class EventData;
class ItemSelect;
struct DataSelect;

/// How long both menus show the tick on the picked item, in seconds, before they act on it.
inline constexpr float kPickDelay = 0.8F;

/// Opens the two-item popup for exactly two items, and the menu for any other number.
void AskForChoice(const DataSelect& request);

/// The request that came with a menu's event. Throws when the payload is anything else.
const DataSelect& RequestIn(const EventData& payload);

/// Reports the request's reward, if it has one, and raises the item's event. A listener may ask for the next choice.
void AnnouncePick(const std::string& rewardKey, const std::string& keyEvent, const engine::Ref<ItemSelect>& item);

}  // namespace game
