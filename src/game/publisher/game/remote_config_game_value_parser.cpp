/*
 * When the configuration event arrives, `UpdateValues` walks through the known keys and copies
 * each one into preferences, saved settings or the in-memory map mode. `Copy` does the lookup and
 * contains failures, so the setters only name a key and a target. The cohort-day markers are sent
 * between the copies. The sound and vibration setters come last and share one saved flag, which is
 * raised only after both have read it.
 */
#include "game/publisher/game/remote_config_game_value_parser.h"

#include "platform/services/mobile_analytics.h"
#include "engine/core/failure.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {
namespace {

using namespace engine;
using Parser = RemoteConfigGameValueParser;

// Kept in memory and not in preferences, so an earlier launch's answer is not remembered.
struct MapMode {
  bool enabled = false;
};

/// A failure, such as one of a setting's listeners, is logged and the other values are still copied.
template <class Write>
void Copy(const EventData& payload, std::string_view key, Write write) {
  const auto* config = payload.Value<VarionConfig>();
  if (config == nullptr || !config->HasValue(key)) return;
  // Reading the value happens inside the guard together with the write, so a conversion that
  // throws also costs this one key only.
  Guarded([&] { write(config->GetValue(key)); }, &typeid(Parser));
}

/// Keeps the low 32 bits.
void CopyInt(const EventData& payload, std::string_view key) {
  // One name serves as both the remote key and the preference key. A value of 4294967297, which is
  // 2^32 + 1, is stored as 1.
  Copy(payload, key,
       [&](const ParameterVariant& value) { Preferences().SetInt(key, static_cast<int>(value.LongValue())); });
}

int AsSwitch(const ParameterVariant& value) {
  return value.BoolValue() ? 1 : 0;
}

// True until `UpdateValues` has run to its end once, because its last step stores 1 here.
bool TakesFirstRunDefaults() {
  return Saves::DidFirstSoundAndVibroSettings().Value() == 0;
}

void SendDayMarker(std::string_view marker, int day) {
  // The marker's own name is the preference that records it as sent. The day is a lower bound: a
  // player first seen again on cohort day 6 sends the day 5 marker now and the day 7 one in a
  // later session, while one who returns on day 8 sends both at once.
  if (Preferences().HasKey(marker) || Saves::CohortDay() < day) return;
  Device().Analytics().LogEvent(marker, {});
  // The event takes both routes: directly to the mobile service above, and here through the game's
  // own reporting, which may hold it until it is ready.
  EventsAnalytics::Instance()->LogEvent(marker);
  Preferences().SetInt(marker, 1);
}

}  // namespace

bool Parser::MapEnabled() {
  return Slot<MapMode>().enabled;
}

void Parser::OnEnable() {
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &Parser::UpdateValues);
}

void Parser::OnDisable() {
  EventManager::StopListening(*this);
}

void Parser::UpdateValues(const EventData& config) {
  SetMotivationPopupValues(config);
  SetProgressBarValues(config);
  SetRateUsValues(config);
  SetNoInternetEnable(config);
  SetMapEnabled(config);
  SetNotEnoughCoinsReward(config);
  SetMechanicAutocompletionPercentage(config);
  // The very first start of the application sends no day markers, whatever the cohort day.
  if (!Saves::IsFirstApplicationStart()) {
    SendDayMarker("session_start_day5", 5);
    SendDayMarker("session_start_day7", 7);
  }
  SetVibrationValue(config);
  SetSoundValue(config);
  // Has to follow the two setters above, which do nothing once this is 1. It is stored even when
  // the configuration had neither key, so a later configuration cannot override what the player
  // has chosen since.
  Saves::DidFirstSoundAndVibroSettings().SetValue(1);
}

void Parser::SetMotivationPopupValues(const EventData& config) {
  SetPopupMotivationTitleValue(config);
  SetPopupMotivationTextValue(config);
}

void Parser::SetPopupMotivationTitleValue(const EventData& config) {
  Copy(config, remote_keys::kMotivationTitle,
       [](const ParameterVariant& value) { Saves::PopupMotivationTitle().SetValue(value.StringValue()); });
}

void Parser::SetPopupMotivationTextValue(const EventData& config) {
  Copy(config, remote_keys::kMotivationText,
       [](const ParameterVariant& value) { Saves::PopupMotivationText().SetValue(value.StringValue()); });
}

void Parser::SetProgressBarValues(const EventData& config) {
  Copy(config, remote_keys::kProgressBarEnable,
       [](const ParameterVariant& value) { Saves::ProgressBarEnable().SetValue(value.BoolValue()); });
}

void Parser::SetRateUsValues(const EventData& config) {
  SetRateUsShowNativeFrom(config);
  SetRateUsReward(config);
  SetRateUsStartPhase(config);
  SetRateUsEachPhase(config);
}

void Parser::SetRateUsShowNativeFrom(const EventData& config) {
  CopyInt(config, remote_keys::kRateUsShowNativeFrom);
}

void Parser::SetRateUsReward(const EventData& config) {
  CopyInt(config, remote_keys::kRateUsReward);
}

void Parser::SetRateUsStartPhase(const EventData& config) {
  CopyInt(config, remote_keys::kRateUsStartPhase);
}

void Parser::SetRateUsEachPhase(const EventData& config) {
  CopyInt(config, remote_keys::kRateUsEachPhase);
}

void Parser::SetNoInternetEnable(const EventData& config) {
  // Written before the lookup, so an absent key, or a value that cannot be read, ends as 1 and not
  // as what an earlier configuration left.
  Preferences().SetInt(kNoInternetEnableKey, 1);
  Copy(config, remote_keys::kNoInternetEnable,
       [](const ParameterVariant& value) { Preferences().SetInt(kNoInternetEnableKey, AsSwitch(value)); });
}

void Parser::SetMapEnabled(const EventData& config) {
  Copy(config, remote_keys::kMapEnabled,
       [](const ParameterVariant& value) { Slot<MapMode>().enabled = value.BoolValue(); });
}

void Parser::SetNotEnoughCoinsReward(const EventData& config) {
  CopyInt(config, stored::kMetaCoinsRewardNotEnough);
}

void Parser::SetMechanicAutocompletionPercentage(const EventData& config) {
  CopyInt(config, stored::kMechanicAutocomplete);
}

void Parser::SetVibrationValue(const EventData& config) {
  if (!TakesFirstRunDefaults()) return;
  Copy(config, remote_keys::kVibrationByDefault,
       [](const ParameterVariant& value) { Saves::VibrationSetting().SetValue(AsSwitch(value)); });
}

void Parser::SetSoundValue(const EventData& config) {
  if (!TakesFirstRunDefaults()) return;
  // One remote flag decides both sound and music; there is no separate key for music here.
  Copy(config, remote_keys::kSoundByDefault, [](const ParameterVariant& value) {
    Saves::SoundSetting().SetValue(AsSwitch(value));
    Saves::MusicSetting().SetValue(AsSwitch(value));
  });
}

}  // namespace game
