#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class EventData;
class VarionConfig;

/// Gives the interstitials a new cooldown, for good, once enough of them have been shown.
class ChangerTimeoutInterstitial : public engine::Component {
 public:
  static constexpr std::string_view COUNT_SHOW = "interstitial_changer_count_show";
  static constexpr std::string_view NEW_TIMEOUT = "interstitial_changer_new_timeout";
  static constexpr std::string_view InterNewTimeout = "inter_new_timeout";
  static constexpr std::string_view InterNewCount = "inter_new_count";

  // Set by the scene.
  int _countShowed = 10;
  float _newTimeout = 60;  ///< In seconds.

  void CheckVarionConfig();
  void InitNewConfig(const EventData& config);
  void CheckInterTimeout(int value);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void StopWatchingCount();

  bool _listening = false;
};

/// The two places where an interstitial may come: before a build phase and after a house.
class InterstitialShow : public engine::Component {
 public:
  static constexpr std::string_view INTER_OVERLAY = "interstitial_overlay";
  static constexpr std::string_view INTER_BAHAVIOUR = "inter_behaviour";

  struct InterBahaviour {
    bool OnLevelCompleted = false;
    bool Ingame = false;
  };

  // Set by the scene.
  bool _interOverlayEnabled = false;

  void OnPreInitBuildPhase(const EventData& phase);
  void OnEndLevel();
  void CheckVarionConfig();
  void InitNewConfig(const VarionConfig& config);
  /// Shows nothing while the ad service allows no interstitial.
  void ShowInter() const;

  /// None until the remote value has been read.
  const std::optional<InterBahaviour>& Behaviour() const { return _interBahaviour; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<InterBahaviour> _interBahaviour;
};

}  // namespace game
