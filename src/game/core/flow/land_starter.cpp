/*
 * Runs the map's start button from events and starts the city's next plot when it is pressed.
 * Being visible and being pressable are separate: show and hide switch the button's object, lock
 * and unlock its interaction. A block is a lock that the general enable event cannot lift. A press
 * goes through the city's next plot to its load, whose start event then hides the button.
 */
#include "game/core/flow/land_starter.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/counting.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_config_game_value_parser.h"

namespace game {

using namespace engine;

namespace {

// With a hand of size 1 the pulse runs from 1 down to 0.7 and back, 0.6 seconds each way.
constexpr float kPulseScale = 0.7F;
constexpr float kPulseTime = 0.6F;

}  // namespace

void LandStarter::OnCreate() {
  // The restart flag works once: it shows the button without waiting for the map and is then
  // cleared, so the next launch begins as usual.
  if (Preferences().GetInt(GAME_RESTARTING) != 1) return;
  _button->GetObject().SetActive(true);
  Preferences().SetInt(GAME_RESTARTING, 0);
}

// Listeners are added on enabling and dropped in OnDisable, so switching the object off and on
// does not register them twice.
void LandStarter::OnEnable() {
  if (!RemoteConfigGameValueParser::MapEnabled()) {
    GetObject().SetActive(false);
    return;
  }
  for (const auto event : {events::kMapShown, events::kShowStartButtonByPhaseRestart}) {
    EventManager::StartListening(event, *this, &LandStarter::ShowButton);
  }
  for (const auto event : {events::kHouseLoadStart, events::kHouseLoadEnd, events::kOnZoominCompliteHouse}) {
    EventManager::StartListening(event, *this, &LandStarter::HideButton);
  }
  EventManager::StartListening(events::kEnableButtons, *this, &LandStarter::UnlockButton);
  EventManager::StartListening(events::kDisableButtons, *this, &LandStarter::LockButton);
  EventManager::StartListening(events::kShowStartButton, *this, &LandStarter::UnblockButton);
  EventManager::StartListening(events::kHideStartButton, *this, &LandStarter::BlockButton);
}

void LandStarter::OnStart() {
  if (Preferences().GetInt(START_BUTTON_TUTOR_SHOWN) == 1) return;
  _tutorHandRoot->SetActive(true);
  StartTutorAnimation();
}

void LandStarter::OnDisable() {
  EventManager::StopListening(*this);
}

void LandStarter::StartTutorAnimation() {
  _tutorHandRoot->SetLocalScale(Vec3(_size));
  ScaleTo(*_tutorHandRoot, Vec3(_size * kPulseScale), kPulseTime)
      .SetEase(Ease::kLinear)
      .SetLoops(Tween::kForever, Tween::Loop::kYoyo);
}

void LandStarter::ShowButton() {
  // The map can be shown during a build, when no other plot may start.
  if (!GameManager::Instance()->IsBuilding()) _button->GetObject().SetActive(true);
}

void LandStarter::HideButton() {
  _button->GetObject().SetActive(false);
}

void LandStarter::LockButton() {
  _button->SetInteractable(false);
  // Hides the hand but not its root, so the pulse keeps running and the tutorial does not count as
  // done.
  _tutorActualHand->SetActive(false);
}

void LandStarter::UnlockButton() {
  if (_isBlocked) return;
  _button->SetInteractable(true);
  _tutorActualHand->SetActive(true);
}

void LandStarter::BlockButton() {
  _isBlocked = true;
  LockButton();
}

void LandStarter::UnblockButton() {
  // Cleared first, because UnlockButton returns early while it is set.
  _isBlocked = false;
  UnlockButton();
}

void LandStarter::OnStartClick() {
  const Ref<Level> city = GameManager::Instance()->CurrentLevel();
  const Ref<LandShadow> land = city ? city->GetNextLand() : nullptr;
  // LoadLandBuilding makes the same check, but a refused press must not end the tutorial or report
  // a start.
  if (!land || !land->CanStart()) return;
  land->LoadLandBuilding();

  StopTweens(*_tutorHandRoot);
  _tutorHandRoot->SetActive(false);
  Preferences().SetInt(START_BUTTON_TUTOR_SHOWN, 1);
  SendLevelStartEvent(*city);
}

// Reports a city once, at its first plot. In a city of five that means four plots are BLUE and the
// fifth is being started. After one is finished only three are BLUE, and nothing is sent. The
// stored id stops a repeat when the first plot is started again.
void LandStarter::SendLevelStartEvent(const Level& currentLevel) {
  const auto toCome =
      std::ranges::count(currentLevel.LandShadows(), LandShadow::TypeState::BLUE, &LandShadow::CurrentState);
  platform::PreferenceStore& store = Preferences();
  if (toCome != currentLevel.CountLands() - 1 || store.GetString(stored::kLastStartedCity) == currentLevel.Id()) return;
  store.SetString(stored::kLastStartedCity, currentLevel.Id());
  EventsAnalytics::Instance()->CityStarted();
  EventsAnalytics::Instance()->CityNStarted(OneMore(store.GetInt(stored::kCitiesCompleted)));
}

}  // namespace game
