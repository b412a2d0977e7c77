/*
 * Sows tufts on a jittered grid and removes those that the cutter sweeps over. Sowing happens
 * once, at the first call that needs the tufts, and later updates erase from that stored list.
 */
#include "engine/grass/mowing_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/segment.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kStray = 0.3F;  ///< How far a tuft may stand from its place in the grid, in cells.

}  // namespace

float MowingManager::Spacing() const {
  // A 10 by 10 lawn needs at least sqrt(100 / 1400) = 0.267, which makes 37 by 37 cells, or 1369.
  return std::max(_spacing, std::sqrt(_size.x * _size.y / kMostMarkers));
}

Vec3 MowingManager::WorldPosition(const GrassMarker& marker) const {
  return GetObject().ToWorld({marker.position.x, 0, marker.position.y});
}

void MowingManager::OnLateUpdate() {
  if (!_cutter || !_cutter->IsActive()) {
    // Otherwise a cutter switched on again elsewhere would mow a strip from its old place to the
    // new one.
    _lastCut.reset();
    return;
  }
  const Vec3 local = GetObject().ToLocal(_cutter->Position());
  const Vec2 now(local.x, local.z);
  // Along the whole way since the last frame, so that a fast cutter leaves no islands.
  const Vec2 before = std::exchange(_lastCut, now).value_or(now);
  std::erase_if(Sown().standing, [&](const GrassMarker& marker) {
    return DistanceToSegment(marker.position, before, now) <= _cutRadius;
  });
}

MowingManager::Lawn& MowingManager::Sown() const {
  if (_lawn) return *_lawn;
  Lawn& lawn = _lawn.emplace(Lawn{});
  RandomStream random;
  const glm::ivec2 cells = glm::max(glm::ivec2(_size / Spacing()), 1);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const Vec2 stray{random.Range(-kStray, kStray), random.Range(-kStray, kStray)};
      // A tuft stands between 0.2 and 0.8 of the way across its cell, so it never leaves the lawn.
      const Vec2 position = ((Vec2(column, row) + 0.5F + stray) / Vec2(cells) - 0.5F) * _size;
      // The running total doubles as the seed, so no two tufts share one.
      if (!IsBare(position)) lawn.standing.push_back({position, lawn.total++});
    }
  }
  return lawn;
}

bool MowingManager::IsBare(Vec2 point) const {
  return std::ranges::any_of(_bareAreas, [point](const Bounds& area) {
    return point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.z && point.y <= area.max.z;
  });
}

}  // namespace engine
