#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// UTF-8 text. It may hold line breaks, "<sprite=N>" for the Nth of `_sprites`, and "<color=#RRGGBB>" or a colour's
/// plain name up to "</color>". Anything else in angle brackets is shown as written.
class Label : public Graphic {
 public:
  // Set by the scene.
  std::string _text;
  float _fontSize = 48;
  Vec2 _alignment = anchor::kCenter;
  bool _wraps = false;
  bool _shrinksToFit = true;  ///< Text too large for the widget is set smaller.
  float _outlineWidth = 0;
  Color _outlineColor{0, 0, 0, 1};
  Vec2 _shadowOffset{0, 0};  ///< The outline is drawn again this far off.
  std::vector<Sprite> _sprites;

  /// The room the text needs at its full size, wrapped, if it wraps, to `width`.
  Vec2 Measure(float width) const;
  /// The text as it is set in a widget of this size.
  const TextLayout& LayOut(Vec2 size) const;
  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  mutable TextLayoutCache _measured;
  mutable TextLayoutCache _fitted;
};

}  // namespace engine
