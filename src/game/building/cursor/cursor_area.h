#pragma once

#include "engine/scene/object.h"

namespace game {

/// The rectangle on the ground in which a cursor may move.
struct CursorArea {
  CursorArea(engine::Vec3 center, engine::Vec3 halfSize) : min(center - halfSize), max(center + halfSize) {}
  CursorArea(const engine::Object& anchor, engine::Vec3 halfSize) : CursorArea(anchor.Position(), halfSize) {}
  /// Around the anchor where it is now, or around `home` for a cursor that was given none.
  CursorArea(const engine::Ref<engine::Object>& anchor, engine::Vec3 home, engine::Vec3 halfSize)
      : CursorArea(anchor ? anchor->Position() : home, halfSize) {}

  /// Leaves the height as it is.
  engine::Vec3 Clamp(engine::Vec3 point) const {
    return {glm::clamp(point.x, min.x, max.x), point.y, glm::clamp(point.z, min.z, max.z)};
  }

  engine::Vec3 min;
  engine::Vec3 max;
};

}  // namespace game
