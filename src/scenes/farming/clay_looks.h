#pragma once

namespace game {
class FarmingBlocksManager;
}

namespace scenes {

/// Gives the service a pit, a block of clay and a brick for every look that a wall can have. The pit's clay is 2.8
/// across, and a mesh's first vertex has its colour.
void FillFarmingBlocks(game::FarmingBlocksManager& blocks);

}  // namespace scenes
