/*
 * Decides what the bot taps while a panel or the map is up. A panel id is mapped to a play, and
 * that play looks up its popup under the UI root when it runs, so no reference is kept between
 * turns. Where taste matters, the choice comes from a number made of the seed and the current
 * plot's id, so a resumed game chooses as before.
 */
#include <algorithm>
#include <numeric>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_starter.h"
#include "game/core/flow/level.h"
#include "game/core/flow/level_change_manager.h"
#include "game/core/settings/saves.h"
#include "game/economy/currency_service.h"
#include "game/ui/choice/button_select.h"
#include "game/ui/choice/popup_panel.h"
#include "game/ui/choice/select_menu.h"
#include "game/ui/hud/land_ui.h"
#include "game/ui/panels/ui.h"
#include "game/ui/popups/coin_popups.h"
#include "game/ui/popups/motivation_popups.h"
#include "game/ui/popups/win_menu.h"
#include "game/ui/rating/rate_us_popup.h"
#include "game/ui/settings/game_settings_popup.h"
#include "playtest/plays/farming_play.h"
#include "playtest/plays/plays.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

// The result may be empty. The map and city code tests for that, while the popup plays use it
// directly and so must run only while their popup exists.
template <class T>
Ref<T> Shown() {
  return UI::Instance()->GetObject().FindInChildren<T>();
}

/// Differs from plot to plot, and not from launch to launch.
std::size_t Fancy(const Taste& taste) {
  const std::string& plot = Saves::CurrentLandId().Value();
  // Adds the character codes to the seed: seed 1 and plot "12" give 1 + 49 + 50 = 100.
  return std::accumulate(plot.begin(), plot.end(), std::size_t{taste.seed});
}

bool IsAffordable(const ButtonSelect& button) {
  // Without an active price container the button counts as free and its price text is not read,
  // which matters because stoi throws on text that doesn't start with a number.
  const bool priced = button._buyableContainer && button._buyableContainer->IsActiveSelf();
  return !priced || std::stoi(button._priceText->_text) <= CurrencyService::Instance()->Balance();
}

void PickFromMenu(Turn& turn) {
  std::vector<Ref<Object>> offered;
  for (const auto& button : SelectMenu::Instance()->Buttons()) {
    if (button->GetObject().Get<Widget>().IsReachable() && IsAffordable(*button))
      offered.emplace_back(button->GetObject());
  }
  // The index is taken among the buttons left by the filter: 100 with three of them picks index 1.
  // The check for an empty list also prevents a remainder by zero.
  if (!offered.empty()) turn.hand.TapWidget(*offered[Fancy(turn.taste) % offered.size()]);
}

void AnswerChoicePopup(Turn& turn) {
  const auto popup = Shown<PopupPanel>();
  // An even number selects and an odd one closes. The close button here is an object itself, not a
  // component on one, so the Close template below doesn't fit it.
  turn.hand.TapWidget(Fancy(turn.taste) % 2 == 0 ? popup->_buttonSelect->GetObject() : *popup->_closeButton);
}

template <class Popup>
void Close(Turn& turn) {
  turn.hand.TapWidget(Shown<Popup>()->_closeButton->GetObject());
}

// Presses the first button found under the menu, so it depends on the order of the menu's
// children.
void PressNext(Turn& turn) {
  turn.hand.TapWidget(Shown<WinMenu>()->GetObject().FindInChildren<Button>()->GetObject());
}

/// While an ad covers the popup no press reaches it, so the bot watches to the end.
void ClaimReward(Turn& turn) {
  const auto popup = Shown<RewardPopup>();
  turn.hand.TapWidget((turn.taste.doublesRewards ? popup->_adsButton : popup->_cancelButton)->GetObject());
}

void DeclineCoins(Turn& turn) {
  turn.hand.TapWidget(Shown<MoneyLackPopup>()->_cancelButton->GetObject());
}

/// Pages through the cities toward the one that is being built.
void FindUnfinishedCity(Hand& hand) {
  const auto switcher = Shown<LevelChangeManager>();
  if (!switcher) return;
  // A level with a blue count of zero is taken as finished, so the search goes forward from it and
  // otherwise back, one page per call.
  const bool finished = GameManager::Instance()->CurrentLevel()->GetBlueCount() == 0;
  hand.TapWidget((finished ? switcher->_next : switcher->_previous)->GetObject());
}

/// False when no finished house is being looked at.
bool StopViewingHouse(Hand& hand) {
  // The search stops at the first plot whose tap succeeds, so at most one back button is tapped in
  // a turn.
  return std::ranges::any_of(WorldRoot().FindAllInChildren<LandUI>(),
                             [&](const Ref<LandUI>& plot) { return hand.TapWidget(plot->_buttonBack->GetObject()); });
}

}  // namespace

Play PlayOfPanel(int panelId) {
  switch (panelId) {
    case panels::kChoicePopup: return AnswerChoicePopup;
    case panels::kSelectMenu: return PickFromMenu;
    case panels::kLevelComplete: return PressNext;
    case panels::kLevelReward: return ClaimReward;
    case panels::kMoneyLack: return DeclineCoins;
    case panels::kMotivation:
    case panels::kDemolitionMotivation: return Close<MessagePopup>;
    case panels::kResources: return SetOutToFarm;
    case panels::kRateUs: return Close<RateUsPopup>;
    case panels::kSettings: return Close<GameSettingsPopup>;
    // An empty play tells the caller that this panel has no answer here.
    default: return {};
  }
}

void PlayMap(Turn& turn) {
  const auto starter = Shown<LandStarter>();
  // Leaving a house stands last because it taps: the earlier tests keep it from running when no
  // plot is to be started, and when it does tap, the turn ends there.
  if (!starter || !turn.taste.startsPlots || StopViewingHouse(turn.hand)) return;
  if (starter->_button->Interactable()) {
    turn.hand.TapWidget(starter->_button->GetObject());
  } else {
    FindUnfinishedCity(turn.hand);
  }
}

}  // namespace playtest
