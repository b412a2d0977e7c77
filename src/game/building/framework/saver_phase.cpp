/*
 * Stores a phase's completion under the plot's id plus its key, and shows the matching look
 * through a switcher. Both plot and switcher are looked up once, by `Init`, which `KeyFull` runs
 * before any access to the store.
 */
#include "game/building/framework/saver_phase.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"
#include "game/building/framework/save_manager.h"
#include "game/core/looks/land.h"

namespace game {

using namespace engine;

constexpr int kCompleteFlag = 1;

void SwitcherObject::Switch(bool enable) {
  // For an object in both lists the second call wins, so it ends up active exactly when `enable`
  // is true.
  SetActive(_objectsToDisable, !enable);
  SetActive(_objectsToEnable, enable);
}

std::string SaverPhase::KeyFull() {
  Init();
  return _idLand + _key;
}

void SaverPhase::Save() {
  SaveManager::SavePhase(KeyFull(), kCompleteFlag);
}

bool SaverPhase::Load() {
  if (SaveManager::LoadPhase(KeyFull()) != kCompleteFlag) return false;
  // `KeyFull` has already looked for a switcher by now.
  if (_switcher && !std::exchange(_didToggleObjects, true)) SetForceCompletedPhase();
  return true;
}

void SaverPhase::DeleteSave() {
  SaveManager::DeletePhase(KeyFull());
}

void SaverPhase::SetForceCompletedPhase() {
  Init();
  if (_switcher) _switcher->Switch(IsEnabled());
}

void SaverPhase::Init() {
  if (std::exchange(_initialized, true)) return;
  const Object& object = GetObject();
  if (const auto land = object.FindInParents<Land>()) _idLand = land->ID();
  if (!_switcher) _switcher = object.FindInChildren<SwitcherObject>();
  if (_key.empty())
    platform::LogError(fmt::format("key saver phase is empty: {}   {}", object.Name(), object.InstanceId()));
}

}  // namespace game
