/*
 * Shows a message with one close button and lets the game go on once it is closed. The base ties
 * the button to the virtual Close, so each subclass decides what follows. Both subclasses report
 * to analytics from OnEnable and OnDisable, which covers a popup that goes away without its
 * button.
 */
#include "game/ui/popups/motivation_popups.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void MessagePopup::OnEnable() {
  _closeButton->Clicked.Add(*this, &MessagePopup::Close);
}

void MessagePopup::OnDisable() {
  _closeButton->Clicked.RemoveAll(*this);
}

void MessagePopup::SetTextValues() {
  _title->_text = Saves::PopupMotivationTitle().Value();
  _text->_text = Saves::PopupMotivationText().Value();
}

void MotivationPopup::OnEnable() {
  MessagePopup::OnEnable();
  // The texts are read from the saves at each showing, so a change between two showings is picked
  // up.
  SetTextValues();
  EventsAnalytics::Instance()->PopupMotivationShown();
}

void MotivationPopup::OnDisable() {
  MessagePopup::OnDisable();
  EventsAnalytics::Instance()->PopupMotivationClosed();
}

void MotivationPopup::Close() {
  UI::Instance()->BackWithOptionalEvents();
  // Asking for the next level starts the game over, which would cost the player a city in the flows that go on.
  if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->FlowGoesOn()) {
    manager->ContinueAfterLevel();
  } else {
    EventManager::EmitEvent(events::kClickTapToNextLevel);
  }
  // Both branches end here, since the focus has to be given up whichever flow follows.
  EventManager::EmitEvent(events::kHidePanelUiFocus);
}

void DemolitionHouseMotivationPopup::OnEnable() {
  MessagePopup::OnEnable();
  EventsAnalytics::Instance()->DemolitionHousePopupMotivationShown();
}

void DemolitionHouseMotivationPopup::OnDisable() {
  MessagePopup::OnDisable();
  EventsAnalytics::Instance()->DemolitionHousePopupMotivationClosed();
}

void DemolitionHouseMotivationPopup::Close() {
  EventManager::EmitEvent(events::kChangeHouseType);
  UI::Instance()->BackWithOptionalEvents();
}

}  // namespace game
