#pragma once

#include "game/building/walls/brick.h"

namespace game {

/// Shares the bricks below its object between the player's trowel and the drop that follows.
class BricksProvider : public engine::Component {
 public:
  /// The index of the highest line that may be laid by hand: 0, unless the remote configuration asks for more lines.
  int GetConfigRow();
  /// Fills the two shares, once. Both are in the order of their lines.
  void SplitBricks();

  /// Those that were active at the first call.
  const Bricks& AllBricks();
  const Bricks& ManuallyPlacedBricks() const { return _manuallyPlacedBricks; }
  const Bricks& AutomaticallyPlacedBricks() const { return _automaticallyPlacedBricks; }

 private:
  static constexpr int kUnread = -1;

  Bricks _allBricks;
  int _row = kUnread;
  Bricks _manuallyPlacedBricks;
  Bricks _automaticallyPlacedBricks;
};

}  // namespace game
