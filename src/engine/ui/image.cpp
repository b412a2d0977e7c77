#include "engine/ui/image.h"

#include "engine/ui/draw/painter.h"

namespace engine {

void Image::Paint(Painter& painter, const Rect& rect) const {
  const Fill fill{_fillMode, _fillAmount};
  if (_sprite) {
    painter.DrawSprite(rect, _sprite, _color, fill);
  } else {
    painter.DrawBox(rect, _box, _color, fill);
  }
}

}  // namespace engine
