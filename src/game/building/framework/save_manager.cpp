/*
 * Keeps the phase flags in the device's preference store and notes in `PhaseStorage` which keys
 * were read or written during the run, so that a flush knows what to delete. Values are read from
 * the store, not from that map.
 */
#include "game/building/framework/save_manager.h"

#include <map>
#include <utility>

#include "platform/platform.h"
#include "platform/preference_store.h"
#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

struct PhaseStorage {
  std::map<std::string, int> flags;
};

}  // namespace

MissingSaveManagerException::MissingSaveManagerException()
    : std::logic_error("SaveManager should be added to the scene before to start using it") {}

SaveManager& SaveManager::Instance() {
  if (!InstanceSlot<SaveManager>()) throw MissingSaveManagerException();
  return *InstanceSlot<SaveManager>();
}

void SaveManager::OnCreate() {
  BecomeInstanceOrGo(*this);
}

bool SaveManager::HasKey(const std::string& key) {
  return Device().Preferences().HasKey(key);
}

int SaveManager::LoadPhase(const std::string& key) {
  if (!HasKey(key)) return 0;
  const int value = Device().Preferences().GetInt(key);
  // A flag stored by an earlier run is noted once it is read, so a flush deletes it too.
  Slot<PhaseStorage>().flags.try_emplace(key, value);
  return value;
}

void SaveManager::SavePhase(const std::string& key, int value) {
  Device().Preferences().SetInt(key, value);
  Slot<PhaseStorage>().flags[key] = value;
}

void SaveManager::DeletePhase(const std::string& key) {
  Slot<PhaseStorage>().flags.erase(key);
  Device().Preferences().DeleteKey(key);
}

void SaveManager::FlushAllPhases() {
  // The exchange empties the map before the loop, while the loop itself keeps the old contents
  // alive until it ends.
  for (const auto& [key, value] : std::exchange(Slot<PhaseStorage>().flags, {})) Device().Preferences().DeleteKey(key);
}

}  // namespace game
