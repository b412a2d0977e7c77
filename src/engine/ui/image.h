#pragma once

#include "engine/ui/box_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// A sprite, as large as fits with its proportions kept, or, with none, a rounded rectangle of `_color`.
class Image : public Graphic {
 public:
  // Set by the scene.
  Sprite _sprite;
  BoxStyle _box;
  FillMode _fillMode = FillMode::kHorizontal;
  float _fillAmount = 1;  ///< The share that is drawn, from 0 to 1.

  void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace engine
