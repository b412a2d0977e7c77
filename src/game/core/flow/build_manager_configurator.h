#pragma once

#include <string>
#include <vector>

#include "game/core/flow/structure_configurator.h"

namespace game {

class BuildPhase;

/// Beside a house's `BuildingManager`: lets the remote level structure choose and order its phases.
class BuildManagerConfigurator : public StructureConfigurator {
 public:
  // Set by the scene.
  std::vector<engine::Ref<BuildPhase>> _cashPhases;  ///< Spares that a structure may call in.

  const std::vector<engine::Ref<BuildPhase>>& CashPhases() const { return _cashPhases; }
  /// The plot's id; empty without a `Land` on the same object.
  std::string KeyLand() const;

  /// Also completes, by force, every phase before the last one that is complete. A structure that would leave no phase
  /// is logged and changes nothing.
  void Configure(std::vector<engine::Ref<BuildPhase>>& phases);
};

}  // namespace game
