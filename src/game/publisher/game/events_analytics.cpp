/*
 * Turns happenings in the game into named analytics events and delivers them in order. The public
 * methods build the parameters and call `LogEvent`, which prints the event and hands it to
 * `SendQuillon`; there it joins a buffer that is emptied into `Lumetra` once the collection is
 * ready. Phase and farming ids become texts through tables indexed by enum value, and an id
 * outside its table is logged as an error and its event dropped. Two pieces of state hold back
 * repeats: the last level started, and the phases already started in the current house.
 */
#include "game/publisher/game/events_analytics.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/platform.h"
#include "game/core/device/notification_session_start.h"
#include "game/core/util/console.h"
#include "game/publisher/game/analytics_names.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/quillon/lumetra/lumetra.h"
#include "game/publisher/quillon/lumetra/upload_queue.h"

namespace game {
namespace {

using namespace engine;
using namespace analytics_names;
using Parameters = EventsAnalytics::Parameters;

// Indexed by the value of `TypeEventID`: 3 is "wall_1". An entry inserted or moved shifts the
// names of those behind it, so the order has to follow the enum.
constexpr auto _keysTypeEventID = std::to_array<std::string_view>({
    "",
    "floor_house",
    "side_walk",
    "wall_1",
    "wall_2",
    "wall_3",
    "wall_4",
    "tile_tree",
    "grass",
    "roof_middle",
    "roof",
    "roof_paint",
    "cement",
    "water",
    "mixer",
    "window_select",
    "tree",
    "fence",
    "interior_1",
    "interior_2",
    "interior_3",
    "interior_4",
    "foundation",
    "dog_house",
    "window_bolts_1",
    "window_bolts_2",
    "destruction_windows_1",
    "destruction_windows_2",
    "destruction_house_1",
    "bench",
    "bench_nail",
    "window_dust_1",
    "window_dust_2",
});
// Indexed by the value of `FarmingTypePhase`: 2 is sent as "process".
constexpr auto _keysPhaseInFarming = std::to_array<std::string_view>({"", "chop", "process", "stock", "exit", "clay"});
// Serves both `FarmingTypeEventID` and `FarmingType`, so the two enums have to number their kinds
// alike.
constexpr auto _keysFarmingTypeEventID = std::to_array<std::string_view>({"farming_wood", "farming_bricks"});
/// These come again and again in one house.
constexpr auto _repeatablePhases = _keysFarmingTypeEventID;

/// Logs an error for an id outside the table.
template <class Table, class Id>
std::optional<std::string_view> KeyOf(const Table& table, Id id) {
  // A negative id would wrap to a huge index, so one comparison covers both ends.
  const auto index = static_cast<std::size_t>(id);
  if (index < table.size()) return table.at(index);
  platform::LogError("Not find key event ID");
  return std::nullopt;
}

/// How the once-per-house filter knows a phase: the name of its identity in lower case, which is its text but for
/// three.
std::string PhaseKey(TypeEventID id) {
  switch (id) {
    case TypeEventID::EMPTY: return "empty";
    case TypeEventID::EXTERIOR_SELECT: return "exterior_select";
    case TypeEventID::BENCH_NAILS: return "bench_nails";
    default: break;
  }
  const auto index = static_cast<std::size_t>(id);
  // An id beyond the table is known by its number, such as "40", so that unknown phases stay apart
  // in the filter.
  return index < _keysTypeEventID.size() ? std::string(_keysTypeEventID.at(index)) : std::to_string(index);
}

// Copies the text, because the event may wait in the buffer after the caller's view has expired.
platform::AnalyticsParameter Text(const char* name, std::string_view value) {
  return {name, std::string(value)};
}

// Any value but 0 counts as on.
Parameters OnOrOff(int value) {
  return {Text(VALUE, value != 0 ? "on" : "off")};
}

void Track(const EventsAnalytics::DataBuffer& event) {
  // Stays null for an event without parameters, whereas an empty list gives an empty object.
  platform::Json parameters;
  if (event.value) {
    parameters = platform::Json::object();
    for (const platform::AnalyticsParameter& parameter : *event.value) {
      // The visit keeps the stored type, so a number is sent as a JSON number and not as text.
      std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
  }
  Lumetra::TrackEvent(event.key, std::move(parameters));
}

}  // namespace

Ref<EventsAnalytics> EventsAnalytics::Instance() {
  return InstanceSlot<EventsAnalytics>();
}

void EventsAnalytics::OnCreate() {
  // A second instance removes itself before it can send another session start. Nothing may touch
  // the object after `DestroyNow`, hence the return.
  if (Instance()) {
    GetObject().DestroyNow();
    return;
  }
  // Filled before `OnInitialized`, so that code called from there already finds the instance.
  InstanceSlot<EventsAnalytics>() = *this;
  OnInitialized();
  GetObject().KeepAcrossScenes();
}

void EventsAnalytics::OnInitialized() {
  NotificationSessionStartHandler::SendSessionStartAnalyticsEvent();
}

void EventsAnalytics::LogEvent(std::string_view id, std::optional<Parameters> parameters) {
  if (parameters) {
    for (const platform::AnalyticsParameter& parameter : *parameters) {
      Console::Print(fmt::format("LogEvent: {} key: {} value: {}", id, parameter.name, parameter.ValueText()));
    }
  } else {
    Console::Print(fmt::format("LogEvent: {}", id));
  }
  SendQuillon(id, std::move(parameters));
}

void EventsAnalytics::SendQuillon(std::string_view id, std::optional<Parameters> parameters) {
  DataBuffer event{std::string(id), std::move(parameters)};
  // Runs once for each event, before it is settled whether the event is delivered, waits or is
  // dropped.
  Sending(event);
  _eventsBuffer.push_back(std::move(event));

  // A collection that failed to start is never ready: play goes on, and the buffer must not grow for ever.
  const auto bridge = QuillonManager::Instance();
  if (bridge && bridge->IsLumetraInitialized() && Lumetra::IsInitialized()) {
    // The new event is already at the back, so the waiting ones go first and the order is kept.
    for (; !_eventsBuffer.empty(); _eventsBuffer.pop_front()) Track(_eventsBuffer.front());
  } else if (_eventsBuffer.size() > UploadQueue::kCapacity) {
    // One event comes in per call, so dropping the oldest one is enough to hold the buffer at
    // `kCapacity`.
    _eventsBuffer.pop_front();
  }
}

void EventsAnalytics::SessionFirst() {
  LogEvent(SESSION_FIRST);
}

void EventsAnalytics::SessionStart(int cohortDay) {
  LogEvent(SESSION_START, Parameters{{COHORT_DAY, cohortDay}});
}

void EventsAnalytics::NotificationSessionStart(std::string_view notificationTitle) {
  const Parameters parameters{Text(TITLE, notificationTitle)};
  LogEvent(NOTIFICATION_SESSION_START, parameters);
  // Goes to the device's analytics at once, whether or not the buffer can be emptied. `LogEvent`
  // was given a copy, so the parameters are still intact here.
  Device().Analytics().LogEvent(NOTIFICATION_SESSION_START, parameters);
}

void EventsAnalytics::MapShown() {
  LogEvent(MAP_SHOWN);
}

void EventsAnalytics::LevelStarted(int levelNum, std::string_view landId) {
  // The exchange stores the level and yields the previous one, so a repeat in a row is dropped:
  // starts of 4, 4, 5, 4 send 4, 5, 4.
  if (std::exchange(_lastLandId, levelNum) == levelNum) return;
  LogEvent(LEVEL_STARTED, Parameters{{HOUSE, levelNum}, Text(HOUSE_ID, landId)});
}

void EventsAnalytics::LevelNCompleted(std::string_view numLand, int id) {
  // `id` goes into the event's name and `numLand` into its parameter; an `id` of 1 sends nothing.
  if (id != 1) LogEvent(fmt::format(LEVEL_N_COMPLETED, id), Parameters{Text(LEVEL, numLand)});
}

void EventsAnalytics::LevelCompleted(int levelNum, std::string_view landId) {
  LogEvent(LEVEL_COMPLETED, Parameters{{HOUSE, levelNum}, Text(HOUSE_ID, landId)});
}

void EventsAnalytics::LevelFailed() {
  LogEvent(LEVEL_FAILED);
}

void EventsAnalytics::LevelRestart() {
  LogEvent(LEVEL_RESTART);
}

void EventsAnalytics::CityStarted() {
  LogEvent(CITY_STARTED);
}

void EventsAnalytics::CityNStarted(int index) {
  LogEvent(fmt::format(CITY_N_STARTED, index));
}

void EventsAnalytics::CityCompleted() {
  LogEvent(CITY_COMPLETED);
}

void EventsAnalytics::CityNCompleted(int index) {
  LogEvent(fmt::format(CITY_N_COMPLETED, index));
}

void EventsAnalytics::PhaseStarted(int numLand, TypeEventID typeEventId) {
  // The filter records the phase before its text is looked up, so an unknown id logs its error
  // once until the house changes. Finished phases are not filtered.
  if (!AlreadyLogged(numLand, PhaseKey(typeEventId))) {
    SendPhase(PHASE_STARTED, numLand, KeyOf(_keysTypeEventID, typeEventId));
  }
}

void EventsAnalytics::PhaseStarted(int numLand, FarmingTypeEventID typeEventId) {
  SendPhase(PHASE_STARTED, numLand, KeyOf(_keysFarmingTypeEventID, typeEventId));
}

void EventsAnalytics::PhaseFinished(int numLand, TypeEventID typeEventId) {
  SendPhase(PHASE_FINISHED, numLand, KeyOf(_keysTypeEventID, typeEventId));
}

void EventsAnalytics::PhaseFinished(int numLand, FarmingTypeEventID typeEventId) {
  SendPhase(PHASE_FINISHED, numLand, KeyOf(_keysFarmingTypeEventID, typeEventId));
}

void EventsAnalytics::SendPhase(std::string_view id, int numLand, std::optional<std::string_view> phaseId) {
  // No text means that `KeyOf` has already logged the error, so the event is dropped.
  if (phaseId) LogEvent(id, Parameters{{LEVEL, numLand}, Text(PHASE_ID, *phaseId)});
}

void EventsAnalytics::PhaseXFinished(int countPhase) {
  LogEvent(PHASE + std::to_string(countPhase) + FINISHED);
}

void EventsAnalytics::FarmingFinished(FarmingTypePhase phaseId, FarmingType type, std::string_view level) {
  const auto phase = KeyOf(_keysPhaseInFarming, phaseId);
  // Returning before the second lookup keeps a bad call to one logged error.
  if (!phase) return;
  const auto kind = KeyOf(_keysFarmingTypeEventID, type);
  if (!kind) return;
  LogEvent(FARMING_FINISHED, Parameters{Text(FARMING_TYPE, *kind), Text(PHASE_ID, *phase), Text(LEVEL, level)});
}

bool EventsAnalytics::AlreadyLogged(int numLand, std::string_view phaseKey) {
  if (std::ranges::count(_repeatablePhases, phaseKey) > 0) return false;
  // Just the latest house is remembered: going from house 5 to 6 and back to 5 lets its phases be
  // logged again.
  if (std::exchange(_lastLandNum, numLand) != numLand) _loggedPhases.clear();
  if (std::ranges::count(_loggedPhases, phaseKey) > 0) return true;
  _loggedPhases.emplace_back(phaseKey);
  return false;
}

// Price and balance go out as numbers, level and phase as text.
void EventsAnalytics::InventorySelected(std::string_view itemId, int price, int remainedBalance,
                                        std::string_view currentLevel, std::string_view currentPhase) {
  LogEvent(INVENTORY_SELECTED, Parameters{{PRICE, price},
                                          Text(ITEM, itemId),
                                          {BALANCE, remainedBalance},
                                          Text(LEVEL, currentLevel),
                                          Text(PHASE_ID, currentPhase)});
}

void EventsAnalytics::OnRecievedAward(std::string_view keyReward) {
  LogEvent(ON_RECIEVE_AWARD, Parameters{Text(SELECTED_ITEM, keyReward)});
}

void EventsAnalytics::NoInternetShown() {
  LogEvent(NOINTERNET_SHOWN);
}

void EventsAnalytics::RateUsShown() {
  LogEvent(RATE_US_SHOWN);
}

void EventsAnalytics::RateUsVote(int rating) {
  LogEvent(RATE_US_VOTE, Parameters{{RATING, rating}});
}

void EventsAnalytics::SwitchSound(int value) {
  LogEvent(SWITCH_SOUND, OnOrOff(value));
}

void EventsAnalytics::SwitchMusic(int value) {
  LogEvent(SWITCH_MUSIC, OnOrOff(value));
}

void EventsAnalytics::SwitchVibration(int value) {
  LogEvent(SWITCH_VIBRO, OnOrOff(value));
}

void EventsAnalytics::PopupMotivationShown() {
  LogEvent(POPUP_MOTIVATION_SHOWN);
}

void EventsAnalytics::PopupMotivationClosed() {
  LogEvent(POPUP_MOTIVATION_CLOSED);
}

void EventsAnalytics::DemolitionHousePopupMotivationShown() {
  LogEvent(DEMOLITION_HOUSE_POPUP_MOTIVATION_SHOWN);
}

void EventsAnalytics::DemolitionHousePopupMotivationClosed() {
  LogEvent(DEMOLITION_HOUSE_POPUP_MOTIVATION_CLOSED);
}

void EventsAnalytics::OnAdImpression(Parameters parameters) {
  LogEvent(AD_IMPRESSION, std::move(parameters));
}

void EventsAnalytics::OnCustomAdImpression(Parameters parameters) {
  LogEvent(CUSTOM_AD_IMPRESSION, std::move(parameters));
}

void EventsAnalytics::OnShowReward(std::string_view placement) {
  LogEvent(ON_SHOW_REWARD, Parameters{Text(PLACEMENT, placement)});
}

void EventsAnalytics::OnLoadInter(std::string_view numberDisplayed) {
  LogEvent(ON_LOAD_INTERSTITIAL, Parameters{Text(AMOUNT, numberDisplayed)});
}

void EventsAnalytics::OnShowInter(std::string_view numberDisplayed) {
  LogEvent(ON_SHOW_INTERSTITIAL, Parameters{Text(AMOUNT, numberDisplayed)});
}

void EventsAnalytics::OnShowFirstInter(std::string_view numberDisplayed) {
  // The number appears in the name and again as the amount: "2" gives "on_inter_show_2" with an
  // amount of "2".
  LogEvent(ON_SHOW_FITST_INTERSTITIAL + std::string(numberDisplayed), Parameters{Text(AMOUNT, numberDisplayed)});
}

void EventsAnalytics::OnInterShown(std::string_view numberDisplayed) {
  LogEvent(ON_INTERSTITIAL_SHOWN, Parameters{Text(AMOUNT, numberDisplayed)});
}

void EventsAnalytics::OnShowBanner() {
  LogEvent(ON_SHOW_BANNER);
}

}  // namespace game
