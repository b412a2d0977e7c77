#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "game/core/util/singleton.h"

namespace game {

/// Remembers which kind of wall ran short, so that the clay and the bricks of the bricks scene can look like it.
class FarmingBlocksManager : public SingletonPersistent<FarmingBlocksManager> {
 public:
  // Set by the scene. The four lists are parallel.
  std::vector<engine::MeshPtr> _clayPitMesh;
  std::vector<engine::MeshPtr> _clayBlocksMesh;
  std::vector<engine::MeshPtr> _brickPrefabMesh;
  std::vector<std::string> _blocksMesh;  ///< Asset addresses of the walls' block meshes.

  /// Chooses the entry of that very mesh. An unknown one leaves the choice as it is.
  void SetBlockMesh(engine::MeshPtr wallBlock);
  const engine::MeshPtr& CurrentWallBlock() const { return _currentWallBlock; }

  const engine::MeshPtr& ClayPitMesh() const { return _clayPitMesh.at(_index); }
  const engine::MeshPtr& ClayBlockMesh() const { return _clayBlocksMesh.at(_index); }
  const engine::MeshPtr& BrickPrefabMesh() const { return _brickPrefabMesh.at(_index); }

 private:
  void OnCreate() override;

  engine::Task LoadBlocks();

  std::vector<engine::MeshPtr> _cacheMeshes;  ///< Null where a block failed to load.
  std::size_t _index = 0;
  engine::MeshPtr _currentWallBlock;
};

}  // namespace game
