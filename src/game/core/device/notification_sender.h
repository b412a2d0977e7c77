#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/core/device/notification_item.h"

namespace game {

class INotificationSender {
 public:
  virtual ~INotificationSender() = default;

  virtual void SetNotificationList(std::vector<NotificationItem> notifications) = 0;
  /// Replaces everything scheduled with the list. A failure is logged and ends the scheduling there.
  virtual void ScheduleNotifications() = 0;
};

class AndroidNotificationSender : public INotificationSender {
 public:
  /// The colour is 0xRRGGBBAA.
  explicit AndroidNotificationSender(std::uint32_t androidColor) : _androidColor(androidColor) {}

  void SetNotificationList(std::vector<NotificationItem> notifications) override {
    _notifications = std::move(notifications);
  }
  void ScheduleNotifications() override;
  /// Skips a reminder whose time today has passed.
  void SendRemoteNotifications() const;

 private:
  std::uint32_t _androidColor;
  std::vector<NotificationItem> _notifications;
};

}  // namespace game
