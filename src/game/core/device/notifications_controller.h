#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/device/notification_sender.h"

namespace game {

class EventData;

/// Makes the device's weekly reminders equal the remote list whenever a configuration arrives.
class NotificationsController : public engine::Component {
 public:
  // Set by the scene.
  std::uint32_t _androidColor = 0xFFFFFFFF;  ///< 0xRRGGBBAA.

  /// A list that cannot be read is logged, and the one before it stays.
  void InitNewConfig(const EventData& config);
  void SetupNotifications();
  void InitializeRemoteNotifications();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<NotificationConfig> _remoteNotificationConfigs;
  std::vector<NotificationItem> _notifications;
  std::shared_ptr<INotificationSender> _notificationSender;
};

}  // namespace game
