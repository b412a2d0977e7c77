#pragma once

#include <string>
#include <vector>

#include "game/core/flow/structure_configurator.h"

namespace game {

class LandShadow;

struct DictionaryLands {
  std::string key;
  std::string reference;  ///< The address of the plot's house.
};

/// Beside a `Level`: lets the remote level structure choose and order its plots.
class LevelConfigurator : public StructureConfigurator {
 public:
  // Set by the scene.
  std::vector<DictionaryLands> _landRefs;

  /// Plots that the structure does not list drop out, which may leave none.
  void Configure(std::vector<engine::Ref<LandShadow>>& lands);
};

}  // namespace game
