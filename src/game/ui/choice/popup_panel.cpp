/*
 * Runs a choice between taking an offer and declining it. OnInit stores the request's data and
 * starts Show, which opens the panel and brings up the close button after a wait. OnSelect leads
 * to Accept and ClosePanel to Reject; both run in _corClosing, so while one is pending the other
 * cannot start, and _didSelect lets only one of them raise an item's event.
 */
#include "game/ui/choice/popup_panel.h"

#include <utility>

#include "platform/log.h"
#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/remote_values.h"
#include "game/ui/choice/button_select.h"
#include "game/ui/choice/item_select.h"
#include "game/ui/choice/pick.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void PopupPanel::OnCreate() {
  EventManager::StartListening(events::kShowSelectPopup, *this, &PopupPanel::OnInit);
}

void PopupPanel::OnInit(const EventData& payload) {
  const DataSelect& request = RequestIn(payload);
  ItemSelect& offered = *request.Items().at(1);
  _corClosing = {};
  _didSelect = false;
  _keyEvent = request.RewardKeyEvent();
  _itemReject = request.Items().front();
  _buttonSelect->Init({*this, &PopupPanel::OnSelect}, offered, 0, true, 0, PhaseOfferAccessType::ADS);
  // A Show still waiting from an earlier request would bring up the close button too early for
  // this one.
  _showing.Stop();
  _showing = StartAsync(Show());
}

Task PopupPanel::Show() {
  _closeButton->SetActive(false);
  // The remote value overwrites the field, so it also serves later openings for which no remote
  // value is found.
  if (const auto seconds = RemoteInteger(CLOSE_BUTTON_TIMEOUT)) _closeButtonTimeout = static_cast<float>(*seconds);
  UI::Instance()->OpenWithOptionalEvents(panels::kChoicePopup);
  co_await DelayRealTime(_closeButtonTimeout);
  _closeButton->SetActive(true);
}

void PopupPanel::OnSelect(std::string keyEvent, Ref<ItemSelect> data) {
  if (_corClosing.IsRunning()) return;
  _buttonSelect->Button().SetInteractable(false);
  _corClosing = StartRoutine(Accept(std::move(keyEvent), data));
}

void PopupPanel::ClosePanel() {
  if (!_corClosing.IsRunning()) _corClosing = StartRoutine(Reject());
}

Task PopupPanel::Accept(std::string keyEvent, Ref<ItemSelect> data) {
  co_await Delay(kPickDelay);
  if (std::exchange(_didSelect, true)) co_return;
  // The key is taken out before any listener runs, so a request that a listener makes can store
  // its own key without losing it here.
  AnnouncePick(std::exchange(_keyEvent, {}), keyEvent, data);
  Hide();
}

Task PopupPanel::Reject() {
  co_await NextFrame();
  if (std::exchange(_didSelect, true)) co_return;
  // Declining earns no reward, so the key is dropped without a report.
  _keyEvent.clear();
  EventManager::EmitEvent(_itemReject->KeyEvent(), _itemReject);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  Hide();
}

void PopupPanel::Hide() {
  UI::Instance()->BackWithOptionalEvents();
  if (!_container->IsActiveSelf()) return;
  platform::LogInfo("Second Try to disable");
  UI::Instance()->BackWithOptionalEvents();
}

}  // namespace game
