/*
 * Decides how many coins levels and phases earn from remote settings, and pays them through
 * CurrencyService. A level's reward is prepared when its building manager starts, held when
 * HoldLevelReward is called, and paid by Claim. The held coins are also stored, so a reward left
 * unclaimed when the game closes is paid at the next launch. Items claimed along the way raise the
 * level's multiplier through two counters in Saves.
 */
#include "game/economy/currency_manager.h"

#include <algorithm>
#include <utility>

#include "game/building/framework/building_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/counting.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_records.h"

namespace game {

using namespace engine;
using platform::Json;

namespace {

LevelCompletionReward ReadLevelReward(const Json& reward) {
  return {TextOrEmpty(reward, "LevelID"), IntOrZero(reward, "Coins"), IntOrZero(reward, "CoinsPhases")};
}

PhaseEndReward ReadPhaseReward(const Json& reward) {
  return {TextOrEmpty(reward, "PhaseID"), IntOrZero(reward, "Coins")};
}

}  // namespace

void CurrencyManager::OnCreate() {
  // A duplicate stops here, before it could pay a reward or listen to events a second time.
  if (!BecomeInstanceOrGo(*this)) return;
  ParseVarionConfig();

  // Runs before the enabled check, so a reward already earned is paid even if coins have since
  // been switched off. Only the coins were stored; the multiplier is worked out again from the
  // saved item counters.
  if (const int left = Preferences().GetInt(kUnclaimedRewardKey); left > 0) {
    _unclaimed = Reward{left, CalculateLevelRewardMultiplier()};
    PayUnclaimedReward();
  }

  if (!_isEnabled) return;
  if (_isPhaseRewardEnabled) InitPhaseRewardFlow();
  EventManager::StartListening(events::kOnStartBuildManager, *this, &CurrencyManager::HandleBuildManagerStart);
  EventManager::StartListening(events::kRestartGame, *this, &CurrencyManager::PayUnclaimedReward);
}

std::optional<ParameterVariant> CurrencyManager::SafelyGetVarionValue(std::string_view key) {
  if (!HasRemoteValue(key)) return std::nullopt;
  return QuillonManager::ActiveConfig()->GetValue(key);
}

void CurrencyManager::ParseVarionConfig() {
  // A missing flag counts as off, so without remote settings no new level reward is prepared.
  _isEnabled = RemoteFlag(IS_ENABLED).value_or(false);
  _isPhaseRewardEnabled = RemoteFlag(IS_PHASE_REWARD_ENABLED).value_or(false);
  _levelCompletionRewards = ReadRemoteList(LEVEL_COMPLETION_REWARDS, ReadLevelReward);
  _phaseEndRewards = ReadRemoteList(PHASE_END_REWARDS, ReadPhaseReward);
  _phaseOfferPlacements = RemotePhaseOfferPlacements();
}

void CurrencyManager::InitPhaseRewardFlow() {
  EventManager::StartListening(events::kPhaseEnded, *this, &CurrencyManager::HandlePhaseEnd);
}

PhaseEndReward CurrencyManager::FindPhaseEndReward(const BuildPhase& phase) const {
  const std::string id = TypePhaseKeyConverter::ToString(phase.KeyPhase());
  const auto found = std::ranges::find(_phaseEndRewards, id, &PhaseEndReward::PhaseID);
  // An unlisted phase gets a default record instead of an error, and its Coins are still passed to
  // Add.
  return found != _phaseEndRewards.end() ? *found : PhaseEndReward{};
}

LevelCompletionReward CurrencyManager::FindLevelCompletionReward(std::string_view levelID) const {
  const auto found = std::ranges::find(_levelCompletionRewards, levelID, &LevelCompletionReward::LevelID);
  return found != _levelCompletionRewards.end() ? *found : LevelCompletionReward{};
}

void CurrencyManager::HandlePhaseEnd(const EventData& phase) const {
  if (const auto ended = phase.As<BuildPhase>()) CurrencyService::Instance()->Add(FindPhaseEndReward(*ended).Coins);
}

void CurrencyManager::HandleBuildManagerStart(const EventData& manager) {
  // The event must carry a BuildingManager, as the result is used without a check.
  PrepareLevelReward(manager.As<BuildingManager>()->LAND_ID());
}

void CurrencyManager::PrepareLevelReward(std::string_view levelID) {
  if (!_isEnabled) return;
  _currentLevelReward = FindLevelCompletionReward(levelID);
  // With phase rewards on, the level pays its CoinsPhases amount, since the phases pay coins as
  // well.
  _prepared = {_isPhaseRewardEnabled ? _currentLevelReward.CoinsPhases : _currentLevelReward.Coins,
               CalculateLevelRewardMultiplier()};
}

// Pays an earlier held reward first, because the next step would overwrite it. The exchange
// empties the prepared reward, so the same one cannot be held twice.
void CurrencyManager::HoldLevelReward() {
  PayUnclaimedReward();
  _unclaimed = std::exchange(_prepared, {});
  Preferences().SetInt(kUnclaimedRewardKey, _unclaimed->coins);
}

void CurrencyManager::PayUnclaimedReward() {
  // Does nothing when no reward is held, so startup, a restart and the next hold can all call it.
  if (_unclaimed) ClaimCurrentLevelReward();
}

// Works out the payment while the reward is still held: 100 coins with multiplier 1.5 and factor 2
// give 300. The reward is then forgotten in memory and in the store before the coins are added, so
// a call made in response to Add finds nothing to pay again.
void CurrencyManager::Claim(int factor) {
  const float coins = static_cast<float>(CurrentLevelReward()) * static_cast<float>(factor);
  const int payment = WholeCoins(CurrentLevelRewardMultiplier() * coins);
  _unclaimed.reset();
  Preferences().DeleteKey(kUnclaimedRewardKey);
  CurrencyService::Instance()->Add(payment);
  ClearClaimedItems();
  OnRewardClaimed();
}

// Every item raises the total, but only one that was not free raises the claimed count, so free
// items lower the share that earns the bonus. The new multiplier goes to the prepared reward; one
// already held keeps its own.
void CurrencyManager::ReportClaimedItem(bool free) {
  Saves::CountItemsTotal().SetValue(OneMore(Saves::CountItemsTotal().Value()));
  if (!free) Saves::CountItemsClaimed().SetValue(OneMore(Saves::CountItemsClaimed().Value()));
  _prepared.multiplier = CalculateLevelRewardMultiplier();
}

// Starts the share afresh, so that items from a paid level do not count toward the next.
void CurrencyManager::ClearClaimedItems() {
  Saves::CountItemsTotal().SetValue(0);
  Saves::CountItemsClaimed().SetValue(0);
}

// The result runs from 1, with no items or only free ones, to 1 + LEVEL_REWARD_MULTIPLIER when
// none was free. With 3 of 4 not free it is 1 + 0.75 * LEVEL_REWARD_MULTIPLIER.
float CurrencyManager::CalculateLevelRewardMultiplier() {
  const int total = Saves::CountItemsTotal().Value();
  // Also keeps the division below from dividing by zero.
  if (total <= 0) return 1;
  // The two counters are stored separately and may disagree; 5 claimed of 4 counts as 4, which
  // keeps the bonus within its limit.
  const int paid = std::clamp(Saves::CountItemsClaimed().Value(), 0, total);
  return static_cast<float>(paid) * LEVEL_REWARD_MULTIPLIER / static_cast<float>(total) + 1;
}

}  // namespace game
