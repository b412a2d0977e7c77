#pragma once

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/ui/rect.h"

namespace engine {

class Object;

/// Where an object of a canvas is: its rectangle around its pivot, and the way from there to the logical screen.
struct Placement {
  Rect rect;
  Vec2 origin{0, 0};
  glm::mat2 axes{1};

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  /// Not a number when the placement is scaled to nothing.
  Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
  bool Contains(Vec2 screen) const { return rect.Contains(ToLocal(screen)); }
  Rect ScreenRect() const;
  /// The same, scaled about the middle of its rectangle.
  Placement Scaled(float scale) const { return {rect, ToScreen(rect.Center() * (1 - scale)), axes * scale}; }
};

/// The whole screen, in canvas units.
Placement CanvasPlacement();
/// The placement of `object`, given its parent's.
Placement Place(const Object& object, const Placement& parent);
Placement PlacementOf(const Object& object);

/// The size of a widget that is offered `size`, once it has grown to hold its content.
Vec2 FitToContent(const Object& object, Vec2 size);
/// Whether a child of a shown object is drawn and pressed with it: it is switched on, is no canvas of its own, and has
/// no world anchor behind the camera.
bool IsShownWithParent(const Object& object);

}  // namespace engine
