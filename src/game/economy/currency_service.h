#pragma once

#include <optional>
#include <string_view>

#include "game/core/settings/stored_keys.h"
#include "game/core/util/singleton.h"

namespace game {

class EventData;
class VarionConfig;

/// The owner of the coin balance. Every change is stored at once and announced on the bus.
class CurrencyService : public SingletonPersistent<CurrencyService> {
 public:
  static constexpr std::string_view BALANCE_KEY = stored::kCurrencyBalance;
  static constexpr std::string_view COINS_ON_START_KEY = "meta_coins_onstart";

  /// The payload of `events::kCurrencyAdd`.
  struct CurrencyAddData {
    int Value = 0;
    int Balance = 0;
    bool Animated = false;  ///< The coins are to fly in from `FromPos` on the screen.
    engine::Vec2 FromPos{0, 0};
  };

  /// The payload of `events::kCurrencyReduce`.
  struct CurrencyReduceData {
    int Value = 0;
    int Balance = 0;
  };

  /// The stored balance, or the starting one while none is stored, whether or not the configuration has arrived.
  int Balance() const;
  static int GetCoinsOnStart(const VarionConfig& config);

  /// The balance stops at the ends of `int`.
  void Add(int value);
  void AddAnimated(int value, engine::Vec2 fromPos);
  /// Refuses a negative price. A balance that is short raises `events::kNotEnoughCurrency`.
  bool TryToReduce(int value);
  /// `delta` is set to the coins that are missing.
  bool TryToReduce(int value, int& delta);

  // For developers: add or pay a growing amount for ever.
  engine::Task TestAdd();
  engine::Task TestReduce();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Initialize(const EventData& config);
  void SetBalance(int balance);
  void Credit(CurrencyAddData addition);

  std::optional<int> _balance;
};

/// A number of coins, cut to a whole one within the range of `int`.
int WholeCoins(double coins);

}  // namespace game
