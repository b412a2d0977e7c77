// The game manager's cities: their order, which one is shown, and how far they are built.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level.h"
#include "game/core/flow/level_configurator.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/game/remote_records.h"

namespace game {

using namespace engine;

namespace {

// Reads the template's prototype, so a city can be examined without building it; its root must
// carry a `Level`.
Level& CityOf(const ObjectTemplate& city) {
  return city.Prototype().Get<Level>();
}

LevelStructure ReadCityEntry(const platform::Json& entry) {
  return {TextOrEmpty(entry, "CityId")};
}

}  // namespace

// Keeps the cities that the remote list names, in its order. An id without a city is skipped, and
// a city that the list omits is out of play. With cities A, B, C and the list C, X, A, the result
// is C, A.
void GameManager::SortLevelsByConfig() {
  const auto structure = ReadRemoteList(remote_keys::kCityStructure, ReadCityEntry);
  if (structure.empty()) return;
  std::vector<ObjectTemplate> chosen;
  for (const LevelStructure& entry : structure) {
    const auto city =
        std::ranges::find(_levels, entry.CityId, [](const ObjectTemplate& level) { return CityOf(level).Id(); });
    if (city != _levels.end()) chosen.push_back(*city);
  }
  if (chosen.empty()) {
    platform::LogError("The remote city structure leaves no city and is ignored");
    return;
  }
  _levels = std::move(chosen);
}

/// Prototypes never wake, so they are configured here: only plots in play may count.
void GameManager::ApplyLevelsStructure() {
  // Collected for all cities before a `_landsShadow` is overwritten, so a rejected structure
  // leaves the prototypes' lists as they were.
  std::vector<std::vector<Ref<LandShadow>>> lands;
  for (const ObjectTemplate& level : _levels) lands.push_back(CityOf(level).ConfiguredLands());
  // One city without plots is accepted; the structure is ignored only when all are empty. The
  // first test is needed because `all_of` is true for no cities.
  _ignoresLevelsStructure = !lands.empty() && std::ranges::all_of(lands, [](const auto& city) { return city.empty(); });
  if (_ignoresLevelsStructure) {
    platform::LogError("The remote level structure leaves no plot and is ignored");
    return;
  }
  for (std::size_t i = 0; i < _levels.size(); ++i) CityOf(_levels[i])._landsShadow = lands[i];
}

Level& GameManager::City(int index) const {
  return CityOf(_levels.at(static_cast<std::size_t>(index)));
}

std::optional<int> GameManager::FirstUnfinishedCity() const {
  for (int index = 0; index < LevelCount(); ++index) {
    // Asks the prototype, so cities that haven't been built yet count too; the first in play order
    // wins.
    if (City(index).GetBlueCount() > 0) return index;
  }
  return std::nullopt;
}

bool GameManager::IsFirstUnfinishedCity(const Level& city) const {
  const std::optional<int> first = FirstUnfinishedCity();
  return first && City(*first).Id() == city.Id();
}

// With `LAND_1` recorded as complete and `LAND_2` just finished but not yet recorded, `LAND_2` is
// the last plot if there are no others.
bool GameManager::IsLastPlot(std::string_view landId) const {
  return std::ranges::all_of(_levels, [&](const ObjectTemplate& level) {
    return std::ranges::all_of(CityOf(level).LandShadows(), [&](const Ref<LandShadow>& land) {
      return land->ID() == landId || LandsDataSave::Load(land->ID()).Complete;
    });
  });
}

bool GameManager::IsBuilding() const {
  return _currentLevel && _currentLevel->IsBuilding();
}

void GameManager::LoadLevel() {
  if (_currentLevel) {
    _currentLevel->LoadLands();
    return;
  }
  DestroyLevel();
  if (GameConfig::Instance()->GenerateLevelOnStart()) CreateLevel();
}

void GameManager::DestroyLevel() {
  if (_currentLevel) _currentLevel->GetObject().Destroy();
}

void GameManager::CreateLevel() {
  const std::optional<int> first = FirstUnfinishedCity();
  // Without saved plots there is nothing to wipe, and a restart would only lead back here, so no
  // city is created.
  if (!first) {
    // The game was closed between the last plot and the restart that follows it.
    if (!LandsDataSave::Load().empty()) RestartGame();
    return;
  }
  _levelIndex = *first;
  _currentLevel = Instantiate(_levelIndex);
  _currentLevel->LoadLands();
  EventManager::EmitEvent(events::kCityChanged, City(_levelIndex));
}

Ref<Level> GameManager::Instantiate(int index) {
  Object& city = _levels.at(static_cast<std::size_t>(index)).Build(SceneRoot());
  // Removed before the city is activated, so that the structure rejected in `ApplyLevelsStructure`
  // isn't applied to the instance either.
  if (const auto configurator = city.Find<LevelConfigurator>(); configurator && _ignoresLevelsStructure) {
    configurator->Remove();
  }
  city.SetPose(kZero, kNoRotation);
  city.SetActive(true);
  return _levelsInstances.emplace_back(city.Get<Level>());
}

void GameManager::ChangeCity(int index) {
  if (index < 0 || index >= LevelCount() || IsBuilding()) return;
  Level& city = City(index);
  _levelIndex = index;
  // A city built earlier is reused rather than built twice; the null test passes over instances
  // that are gone.
  const auto made = std::ranges::find_if(
      _levelsInstances, [&](const Ref<Level>& instance) { return instance && instance->Id() == city.Id(); });
  _currentLevel = made != _levelsInstances.end() ? *made : Instantiate(index);

  // `_currentLevel` and `_levelIndex` are already switched, so handlers that ask this manager see
  // the new city.
  EventManager::EmitEvent(IsFirstUnfinishedCity(city) ? events::kShowStartButton : events::kHideStartButton);
  EventManager::EmitEvent(events::kCityChanged, city);
  ChangeCityVisible(city);
  _currentLevel->LoadLands();
}

void GameManager::ChangeCityVisible(const Level& city) {
  for (const Ref<Level>& instance : _levelsInstances) {
    // Hides the other cities instead of destroying them, so `ChangeCity` can find them again.
    if (instance) instance->GetObject().SetActive(instance->Id() == city.Id());
  }
}

}  // namespace game
