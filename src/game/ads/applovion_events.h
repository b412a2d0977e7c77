#pragma once

#include <string>

#include "engine/scene/component.h"

namespace platform {
struct AdInfo;
}

namespace game {

class ApplovionManager;

/// Turns what happens to the ads into analytics events, and counts the interstitials. Without the analytics it does
/// neither.
class ApplovionEvents : public engine::Component {
 public:
  /// The two counts of a player's first interstitials that are reported.
  static constexpr int FIRST_NUMBER_VIEWED_INTERS = 15;
  static constexpr int SECOND_NUMBER_VIEWED_INTERS = 20;

  // Set by the scene.
  engine::Ref<ApplovionManager> _applovionManager;

  void OnAdRevenuePaid(const std::string& adUnitId, const platform::AdInfo& info);
  void OnDisplayReward();
  void OnLoadInterstitial();
  void OnDisplayInterstitial();
  void OnHideInterstitial();
  void OnShowBanner();

 private:
  /// Its subscriptions end with it.
  void OnCreate() override;
};

}  // namespace game
