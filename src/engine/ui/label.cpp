/*
 * Lays text out through two caches, one for its natural size and one for the size it takes in a
 * given widget, and draws its symbols along their baselines. Outlines and shadows are painted in a
 * pass of their own before the letters, so that no outline covers a neighbouring letter.
 */
#include "engine/ui/label.h"

#include "engine/ui/draw/painter.h"

namespace engine {
namespace {

/// Calls `visit` with every symbol and the point on the baseline where it starts.
template <class Visit>
void ForEachSymbol(const TextLayout& layout, const Rect& rect, Vec2 alignment, Visit visit) {
  const float em = layout.fontSize;
  const Vec2 anchorPoint = rect.At(alignment);
  // With an alignment.y of 1 the top of the text meets the anchor point, and with 0 its bottom
  // does.
  const float top = anchorPoint.y + layout.Size().y * (1 - alignment.y);
  // Half a line plus half a capital below the line's top puts capitals in the line's middle.
  float baseline = top - (TextLayout::kLineHeight + Font::kCapHeight) / 2 * em;
  for (const TextLine& line : layout.lines) {
    const float left = anchorPoint.x - line.width * em * alignment.x;
    for (const TextSymbol& symbol : line.symbols) visit(symbol, Vec2(left + symbol.x * em, baseline));
    baseline -= TextLayout::kLineHeight * em;
  }
}

}  // namespace

Vec2 Label::Measure(float width) const {
  return _measured.Get({_text, _fontSize, _wraps ? width : TextRequest::kUnbounded}).Size();
}

const TextLayout& Label::LayOut(Vec2 size) const {
  constexpr float kUnbounded = TextRequest::kUnbounded;
  return _fitted.Get({_text, _fontSize, _wraps ? size.x : kUnbounded, _shrinksToFit ? size : Vec2(kUnbounded)});
}

void Label::Paint(Painter& painter, const Rect& rect) const {
  const TextLayout& layout = LayOut(rect.Size());
  const float em = layout.fontSize;
  if (_outlineWidth > 0) {
    ForEachSymbol(layout, rect, _alignment, [&](const TextSymbol& symbol, Vec2 pen) {
      if (symbol.sprite) return;
      if (_shadowOffset != Vec2(0))
        painter.DrawGlyph(symbol.code, pen + _shadowOffset, em, _outlineWidth, _outlineColor);
      painter.DrawGlyph(symbol.code, pen, em, _outlineWidth, _outlineColor);
    });
  }
  ForEachSymbol(layout, rect, _alignment, [&](const TextSymbol& symbol, Vec2 pen) {
    if (!symbol.sprite) {
      painter.DrawGlyph(symbol.code, pen, em, 0, symbol.color.value_or(_color));
    } else if (*symbol.sprite < _sprites.size()) {
      const Vec2 center = pen + Vec2(TextLayout::kSpriteWidth, Font::kCapHeight) * (em / 2);
      painter.DrawSprite(Rect::Around(center, Vec2(TextLayout::kSpriteWidth * em)), _sprites[*symbol.sprite], {});
    }
  });
}

}  // namespace engine
