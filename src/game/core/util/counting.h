#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

namespace game {

/// The next value of a stored count: at least 1 and never overflowing, whatever the store held.
constexpr int OneMore(int count) {
  return std::clamp(count, 0, std::numeric_limits<int>::max() - 1) + 1;
}

/// The stored int under `key`, which cannot be negative. One that is, is logged and gives `fallback`, as does none.
int StoredCount(std::string_view key, int fallback = 0);

}  // namespace game
