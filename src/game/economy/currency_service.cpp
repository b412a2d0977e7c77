/*
 * Keeps the coin balance in memory and in the preferences, and announces credits and payments on
 * the bus. Both ways of adding meet in Credit and both ways of paying in the one-argument
 * TryToReduce. These store the new balance through SetBalance before they emit, so a listener that
 * asks for the balance gets the changed one.
 */
#include "game/economy/currency_service.h"

#include <algorithm>
#include <limits>

#include "game/core/events/event_manager.h"
#include "game/core/util/counting.h"
#include "game/publisher/game/quillon_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kDefaultCoinsOnStart = 100000;
constexpr int kTestAmount = 1000;
constexpr float kTestAddInterval = 5;
constexpr float kTestReduceInterval = 1;

int LoadBalance(const VarionConfig* config) {
  const int onStart = config != nullptr ? CurrencyService::GetCoinsOnStart(*config) : kDefaultCoinsOnStart;
  return StoredCount(CurrencyService::BALANCE_KEY, onStart);
}

int TestAmount() {
  return static_cast<int>(RealTime()) + kTestAmount;
}

}  // namespace

int WholeCoins(double coins) {
  using Limits = std::numeric_limits<int>;
  // The clamp must come before the cast, because converting a double outside the range of int is
  // undefined. The cast drops the fraction, so 2.9 becomes 2.
  return static_cast<int>(std::clamp<double>(coins, Limits::min(), Limits::max()));
}

void CurrencyService::OnEnable() {
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &CurrencyService::Initialize);
}

void CurrencyService::OnDisable() {
  EventManager::StopListening(*this);
}

void CurrencyService::Initialize(const EventData& config) {
  // Reloading loses no earlier change, since SetBalance has already stored it.
  _balance = LoadBalance(config.Value<VarionConfig>());
}

int CurrencyService::GetCoinsOnStart(const VarionConfig& config) {
  if (!config.HasValue(COINS_ON_START_KEY)) return kDefaultCoinsOnStart;
  return WholeCoins(config.GetValue(COINS_ON_START_KEY).DoubleValue());
}

int CurrencyService::Balance() const {
  // The loaded value is not cached here, so a configuration that arrives later can still decide
  // the starting amount.
  return _balance ? *_balance : LoadBalance(QuillonManager::ActiveConfig());
}

void CurrencyService::SetBalance(int balance) {
  _balance = balance;
  Preferences().SetInt(BALANCE_KEY, balance);
}

void CurrencyService::Add(int value) {
  Credit({.Value = value});
}

void CurrencyService::AddAnimated(int value, Vec2 fromPos) {
  Credit({.Value = value, .Animated = true, .FromPos = fromPos});
}

void CurrencyService::Credit(CurrencyAddData addition) {
  // The sum is made in double because adding two ints could overflow: 2147483647 plus 5 stays
  // 2147483647. The event's Value remains the amount asked for, even when the balance is capped.
  addition.Balance = WholeCoins(static_cast<double>(Balance()) + addition.Value);
  SetBalance(addition.Balance);
  EventManager::EmitEvent(events::kCurrencyAdd, addition);
}

bool CurrencyService::TryToReduce(int value) {
  // A negative price would pass the balance check and then add coins.
  if (value < 0) return false;
  if (Balance() < value) {
    EventManager::EmitEvent(events::kNotEnoughCurrency);
    return false;
  }
  SetBalance(Balance() - value);
  EventManager::EmitEvent(events::kCurrencyReduce, CurrencyReduceData{value, Balance()});
  return true;
}

bool CurrencyService::TryToReduce(int value, int& delta) {
  // Worked out before the payment, which changes the balance: a price of 100 with 30 held gives
  // 70, and with 100 held gives 0.
  delta = std::max(0, WholeCoins(static_cast<double>(value) - Balance()));
  return TryToReduce(value);
}

Task CurrencyService::TestAdd() {
  while (true) {
    co_await Delay(kTestAddInterval);
    Add(TestAmount());
  }
}

Task CurrencyService::TestReduce() {
  while (true) {
    co_await Delay(kTestReduceInterval);
    TryToReduce(TestAmount());
  }
}

}  // namespace game
