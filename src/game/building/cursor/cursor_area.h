#pragma once

#include "engine/scene/object.h"

namespace game {

/// The rectangle on the ground in which a cursor may move.
struct CursorArea {
  CursorArea(const engine::Object& anchor, engine::Vec3 halfSize)
      : min(anchor.Position() - halfSize), max(anchor.Position() + halfSize) {}

  /// Leaves the height as it is.
  engine::Vec3 Clamp(engine::Vec3 point) const {
    return {glm::clamp(point.x, min.x, max.x), point.y, glm::clamp(point.z, min.z, max.z)};
  }

  engine::Vec3 min;
  engine::Vec3 max;
};

}  // namespace game
