#pragma once

#include "engine/core/math.h"

namespace engine {

/// A rectangle along the axes; y is up.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5F, center + size * 0.5F}; }

  Vec2 Center() const { return (min + max) * 0.5F; }
  Vec2 Size() const { return max - min; }
  /// The point at `share` of the width and height, from the bottom left.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  /// The common part, of no size when there is none.
  Rect Intersected(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }
  /// How far `inner` must move to lie inside this one; along an axis on which it is the larger, to share its middle.
  Vec2 ShiftBringingIn(const Rect& inner) const {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
      if (inner.max[axis] - inner.min[axis] > max[axis] - min[axis]) {
        shift[axis] = Center()[axis] - inner.Center()[axis];
      } else if (inner.max[axis] > max[axis]) {
        shift[axis] = max[axis] - inner.max[axis];
      } else if (inner.min[axis] < min[axis]) {
        shift[axis] = min[axis] - inner.min[axis];
      }
    }
    return shift;
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from a rectangle's four edges.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, horizontal, vertical, vertical};
  }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
