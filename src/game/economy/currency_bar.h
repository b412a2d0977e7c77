#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/ui/panels/panel_ids.h"

namespace engine {
class Button;
class Label;
class Widget;
}  // namespace engine

namespace game {

class EventData;

/// The coin counter: the balance and, for a moment, its last change. It stays hidden while coins are off.
class CurrencyBar : public engine::Component {
 public:
  static constexpr int MONEY_LACK_POPUP_ID = panels::kMoneyLack;
  static constexpr std::string_view ADD_DIFF_PREFIX = "+";
  static constexpr std::string_view REDUCE_DIFF_PREFIX = "-";
  static constexpr std::string_view ImageText = "<sprite=0>";

  // Set by the scene.
  engine::Ref<engine::Label> _balanceText;
  engine::Ref<engine::Label> _diffText;
  engine::Ref<engine::Widget> _canvasGroup;  ///< Fades the change in and out.
  engine::Ref<engine::Button> _moneyPopup;
  bool _onGameScene = false;  ///< The parent is hidden and shown along with the bar.

  void UpdateBalance(int balance);
  void UpdateDiff(int value, bool add);
  void ShowPopup();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  engine::Task ShowIfCoinsAreOn();
  void SetShown(bool shown);
  void HandleCurrencyAdd(const EventData& data);
  void HandleCurrencyReduce(const EventData& data);
  void HandleFadeCompletion();
  void DisableButton();
  void EnableButton();
};

}  // namespace game
