/*
 * Routes each event name to a signal of its own, held by the live bus in a shared instance slot.
 * Registering and emitting go through `Instance`, which throws when the slot is empty; both
 * removals return early instead, so an owner can unregister after the bus is gone.
 */
#include "game/core/events/event_manager.h"

#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

Ref<EventManager>& LiveBus() {
  return InstanceSlot<EventManager>();
}

}  // namespace

MissingEventManagerExeption::MissingEventManagerExeption()
    : std::logic_error("EventManager should be added to the LoadingScene before to start using it") {}

EventManager& EventManager::Instance() {
  if (!LiveBus()) throw MissingEventManagerExeption();
  return *LiveBus();
}

void EventManager::OnCreate() {
  BecomeInstanceOrGo(*this);
}

// The first registration for a name creates its signal; removing and emitting only look names up
// and add none.
void EventManager::StartListening(std::string_view eventName, Listener listener) {
  Instance()._events[std::string(eventName)].Add(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Listener& listener) {
  if (!LiveBus()) return;
  const auto event = LiveBus()->_events.find(eventName);
  if (event != LiveBus()->_events.end()) event->second.Remove(listener);
}

void EventManager::StopListening(const Entity& owner) {
  if (!LiveBus()) return;
  for (auto& [name, listeners] : LiveBus()->_events) listeners.RemoveAll(owner);
}

void EventManager::EmitEvent(std::string_view eventName, const EventData& data) {
  EventManager& bus = Instance();
  // Fires before the lookup, so it also reports names without listeners.
  bus.Emitting(eventName);
  const auto event = bus._events.find(eventName);
  if (event != bus._events.end()) event->second(data);
}

}  // namespace game
