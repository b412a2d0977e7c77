#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Painter;

/// Something drawn in a widget's rectangle, under its children. An object has one at most.
class Graphic : public Component {
 public:
  // Set by the scene.
  Color _color;  ///< Its own colour.
  Color _tint;   ///< Multiplies all that it draws; white leaves it as designed.

  virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

}  // namespace engine
