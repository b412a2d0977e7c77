#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "game/core/util/singleton.h"
#include "game/economy/offers.h"

namespace game {

class BuildPhase;
class EventData;
class ParameterVariant;

struct LevelCompletionReward {
  std::string LevelID;
  int Coins = 0;        ///< Paid when phases earn nothing.
  int CoinsPhases = 0;  ///< Paid when they do.
};

struct PhaseEndReward {
  std::string PhaseID;
  int Coins = 0;
};

/// The reward rules, read from the remote configuration once, at creation.
class CurrencyManager : public SingletonPersistent<CurrencyManager> {
 public:
  static constexpr std::string_view IS_ENABLED = "meta_coins";
  static constexpr std::string_view IS_PHASE_REWARD_ENABLED = "meta_coins_phases";
  static constexpr std::string_view LEVEL_COMPLETION_REWARDS = "meta_level_completion";
  static constexpr std::string_view PHASE_END_REWARDS = "meta_phase_completion";
  static constexpr std::string_view PHASE_PRICES = PhaseOfferPlacement::kRemoteKey;
  static constexpr int ADS_REWARD_MULTIPLIER = 2;
  static constexpr float LEVEL_REWARD_MULTIPLIER = 0.5F;
  static constexpr std::string_view kUnclaimedRewardKey = "CURRENCY/UNCLAIMED_REWARD";

  engine::Signal<> OnRewardClaimed;

  bool IsEnabled() const { return _isEnabled; }
  const std::vector<PhaseOfferPlacement>& PhaseOfferPlacements() const { return _phaseOfferPlacements; }

  /// Before the multiplier. While a finished plot's reward is unclaimed it is that one, even if the next house has
  /// started; so is the multiplier.
  int CurrentLevelReward() const { return _unclaimed.value_or(_prepared).coins; }
  float CurrentLevelRewardMultiplier() const { return _unclaimed.value_or(_prepared).multiplier; }
  /// Pays `CurrentLevelReward` times the multiplier. A finished plot's reward is paid only once.
  void ClaimCurrentLevelReward() { Claim(1); }
  /// The same, doubled.
  void ClaimCurrentLevelAdsReward() { Claim(ADS_REWARD_MULTIPLIER); }

  /// Makes that plot's reward the current one.
  void PrepareLevelReward(std::string_view levelID);
  /// Stores the current reward until it is claimed. Left unclaimed, it is paid plainly at the next launch or restart.
  void HoldLevelReward();

  /// Counts a chosen item; those that were not free raise the multiplier.
  void ReportClaimedItem(bool free);
  static void ClearClaimedItems();
  /// From 1, with no item paid for, to 1.5.
  static float CalculateLevelRewardMultiplier();

  // Without an entry, a reward of 0.
  PhaseEndReward FindPhaseEndReward(const BuildPhase& phase) const;
  LevelCompletionReward FindLevelCompletionReward(std::string_view levelID) const;

  /// Nothing without a bridge, a configuration or the key.
  static std::optional<ParameterVariant> SafelyGetVarionValue(std::string_view key);

 private:
  struct Reward {
    int coins = 0;
    float multiplier = 1;
  };

  void OnCreate() override;

  void ParseVarionConfig();
  void InitPhaseRewardFlow();
  void HandlePhaseEnd(const EventData& phase) const;
  void HandleBuildManagerStart(const EventData& manager);
  void Claim(int factor);
  void PayUnclaimedReward();

  bool _isEnabled = false;
  bool _isPhaseRewardEnabled = false;
  std::vector<PhaseOfferPlacement> _phaseOfferPlacements;
  std::vector<LevelCompletionReward> _levelCompletionRewards;
  std::vector<PhaseEndReward> _phaseEndRewards;
  LevelCompletionReward _currentLevelReward;
  Reward _prepared;  ///< Of the house being built.
  std::optional<Reward> _unclaimed;
};

}  // namespace game
