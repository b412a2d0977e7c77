#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/box_style.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/placement.h"
#include "engine/ui/sprite.h"

namespace engine {

/// What the interface's shaders take. Lengths are in pixels.
struct UiVertex {
  Vec2 position;
  Vec2 coordinates;  ///< A box: from its middle. A picture: in its texture.
  Vec4 shape;        ///< A box: half width, half height, corner radius, border width. A picture: zeros.
  Vec2 effects;      ///< The width of a box's soft edge, and how grey it is.
  Pixel color;
  Pixel borderColor;
};

/// A run of triangles that is drawn in one call.
struct UiBatch {
  TexturePtr texture;  ///< Null for the atlas.
  Rect clip;           ///< In pixels.
  bool flat = false;   ///< Needs only its colours, which fills a large area much faster.
  int first = 0;
  int count = 0;
};

/// What a widget takes over from those that hold it.
struct PaintState {
  Placement placement;
  Rect clip;  ///< On the logical screen.
  float alpha = 1;
  float grey = 0;
  float detail = 1;  ///< Pictures are rasterised this much finer, for widgets that are scaled up.
};

/// The part of a rectangle that is drawn.
struct Fill {
  FillMode mode = FillMode::kHorizontal;
  float amount = 1;
};

/// Turns boxes, sprites and letters, given in the current widget's units, into batches of triangles.
class Painter {
 public:
  Painter(Atlas& atlas, float pixelsPerUnit) : _atlas(atlas), _pixelsPerUnit(pixelsPerUnit) {}

  void SetState(const PaintState& state) { _state = state; }
  /// Multiplies the colours of all that is drawn from now on.
  void SetTint(Color tint) { _tint = tint; }

  void DrawBox(const Rect& rect, const BoxStyle& style, Color color, Fill fill = {});
  void DrawSprite(const Rect& rect, const Sprite& sprite, Color color, Fill fill = {});
  /// `pen` is on the baseline. With an `outline`, only the letter's edge is drawn, that wide.
  void DrawGlyph(char32_t code, Vec2 pen, float fontSize, float outline, Color color);

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  const std::vector<UiBatch>& Batches() const { return _batches; }
  /// Where boxes leave nothing of what lies behind them, in pixels.
  const std::vector<Rect>& OpaqueRects() const { return _opaqueRects; }

 private:
  /// A rectangle to draw, with what its corners carry.
  struct Quad {
    Rect rect;
    Rect coordinates;
    Color top;
    Color bottom;
    Color border;
    Vec4 shape{0};
    float softness = 1;
  };

  Quad BoxQuad(const Rect& rect, float radius, float borderWidth, float blur) const;
  int RasterSize(float length) const;
  void UseBatch(const TexturePtr& texture, bool flat);
  void Add(const Quad& quad, Fill fill);
  void AddVertex(const Quad& quad, Vec2 share);
  Pixel Faded(Color color) const;
  /// Notes where a square box that is drawn whole hides what lies behind it.
  void NoteOpaque(const Quad& quad);

  Atlas& _atlas;
  float _pixelsPerUnit;
  PaintState _state;
  Color _tint;
  std::vector<UiVertex> _vertices;
  std::vector<UiBatch> _batches;
  std::vector<Rect> _opaqueRects;
};

}  // namespace engine
