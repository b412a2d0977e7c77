/*
 * Keeps the bricks collected per plot as one JSON record, held in memory after its first use.
 * Reads and writes pick the entry at the index in Saves::CurrentLevel, and each save writes the
 * whole record out again. When GameConfig supplies a fake list, GetData returns that list and Save
 * does nothing, so the stored progress is left untouched.
 */
#include "game/core/settings/progress_building.h"

#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kKey = "KEY_BUILDING";
constexpr const char* kLevelsMember = "levelsDataBuild";
constexpr const char* kBricksMember = "collectBricks";
constexpr std::size_t kFakeLength = 5;

struct DataLevelProgressBuilding {
  std::vector<int> collectBricks;
};

struct CommonDataProgressBuilding {
  std::vector<DataLevelProgressBuilding> levelsDataBuild;
};

std::optional<CommonDataProgressBuilding>& Record() {
  return Slot<std::optional<CommonDataProgressBuilding>>();
}

// The stored form for one plot with two values is {"levelsDataBuild":[{"collectBricks":[1,2]}]}.
void Store(const CommonDataProgressBuilding& record) {
  platform::Json levels = platform::Json::array();
  for (const auto& level : record.levelsDataBuild) levels.push_back({{kBricksMember, level.collectBricks}});
  Preferences().SetString(kKey, platform::DumpJson({{kLevelsMember, levels}}));
}

CommonDataProgressBuilding& LoadedRecord() {
  // Load puts a record in place before it parses, so the dereference below holds even when parsing
  // fails.
  if (!Record()) ProgressBuilding::Load();
  return *Record();
}

/// Null when the plot has none.
DataLevelProgressBuilding* CurrentEntry() {
  auto& levels = LoadedRecord().levelsDataBuild;
  // A negative level becomes a huge index in this cast: -1 lies past the end and gives null.
  const auto index = static_cast<std::size_t>(Saves::CurrentLevel().Value());
  // The pointer is into the vector, so adding an entry or loading again invalidates it.
  return index < levels.size() ? &levels[index] : nullptr;
}

bool IsFaked() {
  return GameConfig::Instance() && !GameConfig::Instance()->FakeProgressSave().empty();
}

}  // namespace

void ProgressBuilding::Load() {
  CommonDataProgressBuilding& record = Record().emplace();
  // Storing an empty record first gives the parse below valid text on a new install.
  if (!Preferences().HasKey(kKey)) Store(record);
  try {
    const platform::Json stored = platform::ParseJson(Preferences().GetString(kKey));
    for (const auto& level : stored.at(kLevelsMember)) {
      record.levelsDataBuild.push_back({level.at(kBricksMember).get<std::vector<int>>()});
    }
  } catch (const std::exception& error) {
    // Also drops the entries that were read before the failure, so a record is taken whole or not
    // at all.
    record = {};
    platform::LogWarning(fmt::format("The stored \"{}\" is ignored: {}", kKey, error.what()));
  }
}

std::optional<std::vector<int>> ProgressBuilding::GetData() {
  if (IsFaked()) {
    std::vector<int>& fake = GameConfig::Instance()->FakeProgressSave();
    // Pads the configuration's own list with its first value: {3,4} becomes {3,4,3,3,3}. IsFaked
    // has ruled out an empty list, which front() requires.
    if (fake.size() < kFakeLength) fake.resize(kFakeLength, fake.front());
    return fake;
  }
  const DataLevelProgressBuilding* entry = CurrentEntry();
  return entry != nullptr ? std::optional(entry->collectBricks) : std::nullopt;
}

void ProgressBuilding::Save(std::vector<int> collectBricks) {
  if (IsFaked()) return;
  DataLevelProgressBuilding* entry = CurrentEntry();
  if (entry == nullptr) entry = &LoadedRecord().levelsDataBuild.emplace_back();
  entry->collectBricks = std::move(collectBricks);
  Store(LoadedRecord());
}

}  // namespace game
