/*
 * Keeps the list of plots in memory and mirrors it in the preferences as a JSON array. Lookups
 * load the stored list on first use, and a save writes the whole list back.
 */
#include "game/core/flow/lands_data_save.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/json.h"
#include "game/core/events/custom_logger.h"
#include "game/core/looks/land.h"
#include "game/core/settings/serializer.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/remote_records.h"

namespace game {

using namespace engine;
using platform::Json;

namespace {

constexpr const char* kIdMember = "Id";
constexpr const char* kCompleteMember = "Complete";

struct PlotRecord {
  std::vector<DataLand> _data;
  bool _didLoad = false;
};

// An entry without the flag reads as unfinished.
DataLand ReadEntry(const Json& entry) {
  return {TextOrEmpty(entry, kIdMember), entry.value(kCompleteMember, false)};
}

// The reference points into the vector, so adding another entry may invalidate it. Use it at once,
// as Save does, or copy it, as Load does.
DataLand& EntryOf(std::string_view landID) {
  LandsDataSave::LoadFromStore();
  std::vector<DataLand>& data = Slot<PlotRecord>()._data;
  const auto found = std::ranges::find(data, landID, &DataLand::Id);
  return found != data.end() ? *found : data.emplace_back(DataLand{std::string(landID)});
}

}  // namespace

DataLand LandsDataSave::Load(std::string_view landID) {
  return EntryOf(landID);
}

const std::vector<DataLand>& LandsDataSave::Load() {
  LoadFromStore();
  return Slot<PlotRecord>()._data;
}

void LandsDataSave::LoadFromStore() {
  PlotRecord& record = Slot<PlotRecord>();
  // Marked as loaded before parsing, so a damaged record is tried and logged only once.
  if (std::exchange(record._didLoad, true) || !Preferences().HasKey(Key)) return;
  try {
    record._data = ReadList(platform::ParseJson(Preferences().GetString(Key)), ReadEntry);
  } catch (const std::exception& error) {
    CustomLogger::Instance()->LogException("The record of finished plots is damaged:", error);
  }
}

void LandsDataSave::Save(const Land& land) {
  EntryOf(land.ID()).Complete = land.Complete();
  SaveToStore();
}

void LandsDataSave::SaveToStore() {
  Json entries = Json::array();
  for (const DataLand& entry : Load()) entries.push_back({{kIdMember, entry.Id}, {kCompleteMember, entry.Complete}});
  Preferences().SetString(Key, platform::DumpJson(entries));
}

void LandsDataSave::DeleteSave() {
  // Counts as loaded, so the next lookup starts from an empty list without reading the store.
  Slot<PlotRecord>() = {._didLoad = true};
  Preferences().DeleteKey(Key);
  Serializer::Delete(Key);
}

}  // namespace game
