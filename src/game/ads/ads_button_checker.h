#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace game {

/// Runs a rewarded ad for a button and calls back when the reward is granted.
class AdsButtonChecker : public engine::Component {
 public:
  bool IsRewardedAdReady() const;

  /// `callback` runs at once when the game has no ad service, and never when no ad is ready. After an ad that was
  /// closed early it waits for the next reward, or for the next call to take its place.
  void OnClickMediation(engine::Callback<> callback);
  void RemoveListening();

 private:
  void OnRewardedAdReceivedRewardEventCallback();
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdDisplayedEvent();
  void OnAdDisplayFailedEvent();

  engine::Callback<> _onRewardedDisplayed;
  bool _addedListenCallbacks = false;
};

}  // namespace game
