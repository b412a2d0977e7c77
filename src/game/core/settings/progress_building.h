#pragma once

#include <optional>
#include <vector>

namespace game {

/// A stored record of the bricks collected on each plot. `GameConfig::FakeProgressSave`, unless empty, stands in for
/// it.
class ProgressBuilding {
 public:
  /// A record that does not parse is logged and read as empty.
  static void Load();
  /// The current plot's entry, if it has one.
  static std::optional<std::vector<int>> GetData();
  /// Replaces the current plot's entry; without one, adds an entry at the end.
  static void Save(std::vector<int> collectBricks);
};

}  // namespace game
