/*
 * Splits the bricks by line and by their manual flag, using a remote line count that is read once
 * and kept.
 */
#include "game/building/walls/bricks_provider.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/publisher/game/remote_keys.h"
#include "game/publisher/game/remote_values.h"

namespace game {

int BricksProvider::GetConfigRow() {
  if (_row == kUnread) {
    const double lines = RemoteNumber(remote_keys::kHandLaidLines).value_or(1);
    // The clamp keeps the cast within int: 3 lines give row 2, and 0 or less gives row 0.
    _row = static_cast<int>(std::clamp<double>(lines, 1, std::numeric_limits<int>::max())) - 1;
  }
  return _row;
}

void BricksProvider::SplitBricks() {
  // A second run would add the same bricks again.
  if (!_manuallyPlacedBricks.empty() || !_automaticallyPlacedBricks.empty()) return;
  int index = 0;
  for (const Bricks& line : FiltrationBricks(AllBricks())) {
    const bool inReach = index++ <= GetConfigRow();
    for (const auto& brick : line) {
      (inReach && brick->IsPlacedManually() ? _manuallyPlacedBricks : _automaticallyPlacedBricks).push_back(brick);
    }
  }
}

const Bricks& BricksProvider::AllBricks() {
  // An empty result does not count as cached, so the search repeats until it finds a brick.
  if (_allBricks.empty()) _allBricks = GetObject().FindAllInChildren<Brick>();
  return _allBricks;
}

}  // namespace game
