/*
 * Rebuilds the reminders whenever a fetched configuration is announced. InitNewConfig reads the
 * remote list into _remoteNotificationConfigs, from which the items are made that the sender then
 * schedules. The configs are kept between passes, so an event without a usable list schedules the
 * previous one again.
 */
#include "game/core/device/notifications_controller.h"

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/game/remote_records.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {
namespace {

constexpr std::string_view NOTIFICATION_LIST_TEXT = remote_keys::kReminders;

NotificationConfig ReadReminder(const platform::Json& entry) {
  return {.day = TextOrEmpty(entry, "day"),
          .time = TextOrEmpty(entry, "time"),
          .title = TextOrEmpty(entry, "title"),
          .text = TextOrEmpty(entry, "text")};
}

}  // namespace

void NotificationsController::OnEnable() {
  // Listens only while enabled, so a configuration announced before that is not picked up here.
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &NotificationsController::InitNewConfig);
}

void NotificationsController::OnDisable() {
  EventManager::StopListening(*this);
}

void NotificationsController::InitNewConfig(const EventData& config) {
  const auto* remote = config.Value<VarionConfig>();
  if (remote != nullptr && remote->HasValue(NOTIFICATION_LIST_TEXT)) {
    try {
      const std::string text = remote->GetValue(NOTIFICATION_LIST_TEXT).StringValue();
      // If parsing or reading throws, the assignment does not happen and the previous list stays
      // whole.
      if (!text.empty()) _remoteNotificationConfigs = ReadList(platform::ParseJson(text), ReadReminder);
    } catch (const std::exception& error) {
      platform::LogError(fmt::format("\"{}\" cannot be read: {}", NOTIFICATION_LIST_TEXT, error.what()));
    }
  }
  // Runs even when nothing new was read. The dates are worked out afresh, so a reminder skipped
  // earlier because its time had passed can now be scheduled.
  SetupNotifications();
}

void NotificationsController::SetupNotifications() {
  // Made here and not at the start, which a quick configuration can overtake.
  if (!_notificationSender) _notificationSender = std::make_shared<AndroidNotificationSender>(_androidColor);
  InitializeRemoteNotifications();
  // Must come before scheduling, since the sender works from the list it holds.
  _notificationSender->SetNotificationList(_notifications);
  _notificationSender->ScheduleNotifications();
}

void NotificationsController::InitializeRemoteNotifications() {
  // Without this, reminders from earlier configurations would be scheduled again beside the new
  // ones.
  _notifications.clear();
  for (const NotificationConfig& config : _remoteNotificationConfigs) _notifications.emplace_back(config);
}

}  // namespace game
