/*
 * Draws its sprite if it has one, and otherwise its box, filled to the given share.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/draw/painter.h"

namespace engine {

void Image::Paint(Painter& painter, const Rect& rect) const {
  const Fill fill{_fillMode, _fillAmount};
  if (_sprite) {
    painter.DrawSprite(rect, _sprite, _color, fill);
  } else if (_box.radius == BoxStyle::kRound && _fillMode == FillMode::kHorizontal && _fillAmount > 0) {
    // A pill keeps both its round ends as it fills.
    const Vec2 size = rect.Size();
    // A pill of 200 by 40 filled by half is 40 + 160 / 2 = 120 wide.
    const float width = Lerp(std::min(size.x, size.y), size.x, _fillAmount);
    painter.DrawBox({rect.min, rect.min + Vec2(width, size.y)}, _box, _color);
  } else {
    painter.DrawBox(rect, _box, _color, fill);
  }
}

}  // namespace engine
