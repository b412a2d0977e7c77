#pragma once

#include <algorithm>
#include <limits>

namespace game {

/// The next value of a stored count: at least 1 and never overflowing, whatever the store held.
constexpr int OneMore(int count) {
  return std::clamp(count, 0, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace game
