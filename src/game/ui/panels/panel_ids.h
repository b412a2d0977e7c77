#pragma once

/// The id of every panel. Those above `kGameplay` are popups and menus, which take the focus.
namespace game::panels {

inline constexpr int kStartScreen = 0;
inline constexpr int kGameplay = 1;
inline constexpr int kLevelComplete = 2;
inline constexpr int kLose = 3;
inline constexpr int kNoInternet = 4;
inline constexpr int kPreInterstitial = 5;
inline constexpr int kMotivation = 6;
inline constexpr int kDemolitionMotivation = 8;
inline constexpr int kChoicePopup = 9;
inline constexpr int kSelectMenu = 10;
inline constexpr int kLevelReward = 11;
inline constexpr int kResources = 15;
inline constexpr int kMoneyLack = 16;
inline constexpr int kRateUs = 19;
inline constexpr int kSettings = 22;

constexpr bool IsPopup(int id) {
  return id > kGameplay;
}

}  // namespace game::panels
