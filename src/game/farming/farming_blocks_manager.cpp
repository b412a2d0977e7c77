/*
 * Loads the wall block meshes one after another at creation, then finds a given wall's mesh among
 * them to get the index that the getters share.
 */
#include "game/farming/farming_blocks_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log.h"
#include "engine/scene/assets.h"

namespace game {

using namespace engine;

void FarmingBlocksManager::OnCreate() {
  SingletonPersistent::OnCreate();
  StartAsync(LoadBlocks());
}

Task FarmingBlocksManager::LoadBlocks() {
  for (const std::string& address : _blocksMesh) {
    MeshPtr block;
    try {
      block = co_await Slot<Assets>().Load<MeshPtr>(address);
    } catch (const std::exception& failure) {
      platform::LogError("The wall block " + address + " did not load: " + failure.what());
    }
    // A failed load still adds its null entry, so that later blocks keep the index of their
    // address.
    _cacheMeshes.push_back(std::move(block));
  }
}

void FarmingBlocksManager::SetBlockMesh(MeshPtr wallBlock) {
  _currentWallBlock = std::move(wallBlock);
  const auto found = std::ranges::find(_cacheMeshes, _currentWallBlock);
  // Without the null check, a null mesh would match the entry of a failed load.
  if (_currentWallBlock && found != _cacheMeshes.end()) _index = static_cast<std::size_t>(found - _cacheMeshes.begin());
}

}  // namespace game
