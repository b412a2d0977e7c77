/*
 * Shows the coin balance and flashes each change beside it. Currency events bring both the new
 * balance and the amount, so the bar does no sums of its own. Listeners are attached on enabling
 * and removed on disabling, and a routine begun at start decides whether the bar is seen at all.
 */
#include "game/economy/currency_bar.h"

#include <string>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/events/event_manager.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadeInTime = 0.15F;
// The wait at full strength before the fade-out. One change is thus visible for 0.15 + 1 + 0.3 =
// 1.45 in all.
constexpr float kDiffLinger = 1;
constexpr float kFadeOutTime = 0.3F;

}  // namespace

// Reads the balance afresh, because changes made while the bar was not listening never reached it.
// The currency service must already exist.
void CurrencyBar::OnEnable() {
  UpdateBalance(CurrencyService::Instance()->Balance());
  _canvasGroup->_alpha = 0;
  EventManager::StartListening(events::kCurrencyAdd, *this, &CurrencyBar::HandleCurrencyAdd);
  EventManager::StartListening(events::kCurrencyReduce, *this, &CurrencyBar::HandleCurrencyReduce);
  EventManager::StartListening(events::kDisableButtons, *this, &CurrencyBar::DisableButton);
  EventManager::StartListening(events::kEnableButtons, *this, &CurrencyBar::EnableButton);
  _moneyPopup->Clicked.Add(*this, &CurrencyBar::ShowPopup);
}

void CurrencyBar::OnStart() {
  StartAsync(ShowIfCoinsAreOn());
}

void CurrencyBar::OnDisable() {
  // Drops all four event listeners at once; the button's click handler is separate and needs its
  // own removal.
  EventManager::StopListening(*this);
  _moneyPopup->Clicked.RemoveAll(*this);
}

Task CurrencyBar::ShowIfCoinsAreOn() {
  SetShown(false);
  // The manager may be created after the bar, so its setting cannot be read straight away.
  co_await WaitUntil([] { return static_cast<bool>(CurrencyManager::Instance()); });
  if (CurrencyManager::Instance()->IsEnabled()) SetShown(true);
}

void CurrencyBar::SetShown(bool shown) {
  GetObject().SetActive(shown);
  if (_onGameScene) GetObject().Parent()->SetActive(shown);
}

void CurrencyBar::UpdateBalance(int balance) {
  _balanceText->_text = std::to_string(balance);
}

void CurrencyBar::UpdateDiff(int value, bool add) {
  // A change of zero shows no text and also hides an earlier change at once.
  if (value == 0) {
    _canvasGroup->_alpha = 0;
    return;
  }
  // An added 25 reads as the coin image followed by "+ 25".
  _diffText->_text = fmt::format("{} {} {}", ImageText, add ? ADD_DIFF_PREFIX : REDUCE_DIFF_PREFIX, value);
  // The fade-out is chained to the end of the fade-in, so the two never pull on the alpha together
  // for one change.
  FadeTo(*_canvasGroup, 1, kFadeInTime).OnComplete(*this, &CurrencyBar::HandleFadeCompletion);
}

void CurrencyBar::HandleFadeCompletion() {
  FadeTo(*_canvasGroup, 0, kFadeOutTime).SetDelay(kDiffLinger);
}

void CurrencyBar::HandleCurrencyAdd(const EventData& data) {
  // An event with another kind of payload gives null here and changes nothing.
  if (const auto* addition = data.Value<CurrencyService::CurrencyAddData>()) {
    UpdateBalance(addition->Balance);
    UpdateDiff(addition->Value, true);
  }
}

void CurrencyBar::HandleCurrencyReduce(const EventData& data) {
  if (const auto* payment = data.Value<CurrencyService::CurrencyReduceData>()) {
    UpdateBalance(payment->Balance);
    UpdateDiff(payment->Value, false);
  }
}

void CurrencyBar::DisableButton() {
  _moneyPopup->SetInteractable(false);
}

void CurrencyBar::EnableButton() {
  _moneyPopup->SetInteractable(true);
}

void CurrencyBar::ShowPopup() {
  UI::Instance()->OpenWithOptionalEvents(MONEY_LACK_POPUP_ID);
}

}  // namespace game
