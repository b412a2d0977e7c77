/*
 * Rebuilds the list of plots in the order of the remote structure, skipping entries whose id
 * matches no plot.
 */
#include "game/core/flow/level_configurator.h"

#include <algorithm>
#include <utility>

#include "game/core/flow/land_shadow.h"

namespace game {

using namespace engine;

void LevelConfigurator::Configure(std::vector<Ref<LandShadow>>& lands) {
  const auto structure = ReadStructure();
  // With no usable structure the caller's list stays as it is.
  if (structure.empty()) return;
  std::vector<Ref<LandShadow>> chosen;
  for (const DataBuildManagerConfig& entry : structure) {
    const auto land = std::ranges::find(lands, entry.levelID, &LandShadow::ID);
    if (land != lands.end()) chosen.push_back(*land);
  }
  lands = std::move(chosen);
}

}  // namespace game
