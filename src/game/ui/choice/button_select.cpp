/*
 * Shows one item of a choice menu and turns a click into a pick. Init takes the item and picks a
 * starting state from its terms, SetState fits the containers, tint and clickability to a state,
 * and OnClick claims the item before it reports it. The state at the time of the click decides
 * whether coins are charged.
 */
#include "game/ui/choice/button_select.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads/ads_button_checker.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/settings/saves.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/choice/item_select.h"

namespace game {

using namespace engine;
using enum ButtonSelect::TypeStateButtonADS;

namespace {

constexpr Color kUnavailableTint{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void ButtonSelect::Init(PickHandler onClick, ItemSelect& data, int /*index*/, bool forceAds, int price,
                        PhaseOfferAccessType type) {
  _data = data;
  _onClick = std::move(onClick);
  _iconPreview->_sprite = Sprite::Of(data.IconPreview());
  // Inactive children are included because the containers of other states may be hidden now. A
  // list that is already filled is kept.
  if (_images.empty()) _images = GetObject().FindAllInChildren<Graphic>(Search::kIncludeInactive);
  if (!forceAds) {
    _item = data.ItemID();
    _cost = price;
  }
  _startState = forceAds ? ADS_ENABLE : StateFor(type);
  const bool adReady = _adsChecker && _adsChecker->IsRewardedAdReady();
  SetState(_startState == ADS_ENABLE && !adReady ? ADS_DISABLE : _startState);
}

void ButtonSelect::SetState(TypeStateButtonADS state) {
  _currentState = state;
  // BUYABLE has to stay the last state: a higher value is recorded but leaves the look unchanged.
  if (state > BUYABLE) return;
  _button->SetInteractable(state != CHECKER && state != ADS_DISABLE);
  for (const Ref<Graphic>& image : _images) image->_tint = state == ADS_DISABLE ? kUnavailableTint : Color{};
  _simpleContainer->SetActive(state == DEFAULT);
  _checkerContainer->SetActive(state == CHECKER);
  _adsContainer->SetActive(state == ADS_ENABLE || state == ADS_DISABLE);
  if (_buyableContainer) _buyableContainer->SetActive(state == BUYABLE);
  if (_priceText && state == BUYABLE) _priceText->_text = std::to_string(_cost);
}

void ButtonSelect::OnClick() {
  _audioSource->PlaySound(SoundEvents::BUTTON_CLICK);
  // A refused claim leaves the state alone and reports nothing. Coins are taken here, so the
  // balance sent below is the one after the purchase: 70 for a cost of 30 out of 100.
  if (!Claim()) return;
  if (const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance()) {
    const Ref<CurrencyService> coins = CurrencyService::Instance();
    analytics->InventorySelected(_item, _cost, coins ? coins->Balance() : 0, Saves::CurrentLandId().Value(),
                                 Saves::CurrentPhase().Value());
  }
  // Set before the handler runs, so a handler that changes this button's state has the last word.
  SetState(CHECKER);
  _onClick(_data->KeyEvent(), DataItem());
}

Ref<ItemSelect> ButtonSelect::DataItem() const {
  return _data->Data();
}

ButtonSelect::TypeStateButtonADS ButtonSelect::StateFor(PhaseOfferAccessType type) {
  if (type == PhaseOfferAccessType::FREE) return DEFAULT;
  const Ref<CurrencyManager> rewards = CurrencyManager::Instance();
  // A COIN offer turns into an ad offer while the currency manager is missing or disabled.
  return type == PhaseOfferAccessType::COIN && rewards && rewards->IsEnabled() ? BUYABLE : ADS_ENABLE;
}

bool ButtonSelect::Claim() const {
  // Ticked and ad states take no coins and are not reported as claimed.
  if (_currentState != DEFAULT && _currentState != BUYABLE) return true;
  if (_currentState == BUYABLE && !CurrencyService::Instance()->TryToReduce(_cost)) return false;
  if (const Ref<CurrencyManager> rewards = CurrencyManager::Instance()) {
    // True for a free item, false for one paid with coins.
    rewards->ReportClaimedItem(_currentState == DEFAULT);
  }
  return true;
}

}  // namespace game
