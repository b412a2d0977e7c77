/*
 * Holds a copy of the remote configuration and parses the level structure out of it on request.
 * The copy is filled from the active configuration, on enabling or at a later read, and replaced
 * by the fetch event. Missing, empty or malformed text gives an empty list.
 */
#include "game/core/flow/structure_configurator.h"

#include <exception>

#include "platform/log.h"
#include "game/core/events/custom_logger.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_records.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {

using namespace engine;
using platform::Json;

namespace {

constexpr const char* kPlotMember = "levelID";
constexpr const char* kPhasesMember = "level_structure";

DataBuildManagerConfig ReadEntry(const Json& json) {
  DataBuildManagerConfig entry{.levelID = TextOrEmpty(json, kPlotMember)};
  // Null leaves level_structure unset, which stays distinct from a list that is present but empty.
  if (const Json phases = OptionalMember(json, kPhasesMember); !phases.is_null()) {
    entry.level_structure = ReadList(phases, ToText);
  }
  return entry;
}

}  // namespace

void StructureConfigurator::OnEnable() {
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &StructureConfigurator::OnFetchConfig);
  UpdateConfig();
}

void StructureConfigurator::OnDisable() {
  EventManager::StopListening(*this);
}

void StructureConfigurator::UpdateConfig() {
  // Fills only an empty copy, so a later read does not overwrite what the event delivered.
  if (const VarionConfig* config = QuillonManager::ActiveConfig(); config != nullptr && !_config) _config = *config;
}

void StructureConfigurator::OnFetchConfig(const EventData& config) {
  // Reset first, so an event that carries no configuration leaves none and the next read asks for
  // the active one.
  _config.reset();
  if (const auto* fetched = config.Value<VarionConfig>()) _config = *fetched;
}

std::vector<DataBuildManagerConfig> StructureConfigurator::ReadStructure() {
  UpdateConfig();
  _debugStruct.clear();
  if (!_config || !_config->HasValue(LEVELS_STRUCTURE)) return {};
  const std::string text = _config->GetValue(LEVELS_STRUCTURE).StringValue();
  if (text.empty()) return {};
  try {
    // One entry that throws discards the whole list.
    return ReadList(platform::ParseJson(text), ReadEntry);
  } catch (const std::exception& error) {
    CustomLogger::Instance()->LogException("", error);
    return {};
  }
}

void StructureConfigurator::Show() const {
  Json entries = Json::array();
  for (const DataBuildManagerConfig& entry : _debugStruct) {
    entries.push_back(
        {{kPlotMember, entry.levelID}, {kPhasesMember, entry.level_structure ? Json(*entry.level_structure) : Json()}});
  }
  platform::LogError(platform::DumpJson(entries));
}

}  // namespace game
