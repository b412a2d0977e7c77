/*
 * Counts finished build phases and asks for the rating popup at a first one and then at regular
 * intervals, until a vote is stored.
 */
#include "game/ui/rating/rate_us_shower.h"

#include <cstdint>

#include "game/building/framework/build_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/game/remote_values.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void RateUsShower::OnCreate() {
  _startPhase = RemoteInteger(remote_keys::kRateUsStartPhase).value_or(_startPhase);
  _eachPhase = RemoteInteger(remote_keys::kRateUsEachPhase).value_or(_eachPhase);
}

void RateUsShower::OnEnable() {
  EventManager::StartListening(events::kPhaseEnded, *this, &RateUsShower::CountStage);
}

void RateUsShower::OnDisable() {
  EventManager::StopListening(*this);
}

void RateUsShower::CountStage(const EventData& phase) {
  const Ref<BuildPhase> ended = phase.As<BuildPhase>();
  if (!ended || ended->EventAnalyticsID() == TypeEventID::EMPTY) return;

  ++_stageCount;
  // Zero would be a division by zero in the remainders below, so a start or an interval of 0
  // counts as 1.
  if (_startPhase == 0) _startPhase = 1;
  const int interval = _eachPhase == 0 ? 1 : _eachPhase;
  // The wider type keeps the subtraction from overflowing on an extreme start value.
  const std::int64_t sinceStart = std::int64_t{_stageCount} - _startPhase;
  // With a start of 2 and an interval of 20, the popup is due at phases 2, 22 and 42. If the count
  // is set to 3 beforehand, phase 4 is the first multiple of 2 and brings the first showing.
  if (_stageCount % _startPhase == 0 && !_shownFirstTime) {
    _shownFirstTime = true;
    ShowPopup();
  } else if (sinceStart >= 1 && sinceStart % interval == 0) {
    ShowPopup();
  }
}

void RateUsShower::ShowPopup() {
  if (!Preferences().HasKey(stored::kRateUsUsed)) UI::Instance()->OpenWithOptionalEvents(panels::kRateUs);
}

}  // namespace game
