#pragma once

#include <functional>

#include "platform/services/service.h"

namespace platform {

/// The store's in-app rating sheet.
class StoreReview : public Service {
 public:
  virtual void RequestFlow(std::function<void(bool granted)> onDone) = 0;
  /// Shows the sheet of a granted request; false if that fails at once.
  virtual bool LaunchFlow() = 0;
};

/// There is no store here: every request is refused, which sends the game to its store page.
class LocalStoreReview final : public StoreReview {
 public:
  void RequestFlow(std::function<void(bool granted)> onDone) override;
  bool LaunchFlow() override { return false; }
};

}  // namespace platform
