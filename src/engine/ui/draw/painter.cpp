/*
 * Turns draw calls into one growing list of vertices, cut into batches where the texture, the clip
 * or the flatness changes. A draw builds a `Quad` in widget units, calls `UseBatch` and then
 * `Add`, which splits the filled part into triangles and counts them in the last batch, so that
 * order must be kept. Placement, alpha, grey and tint are taken from what was set before the draw.
 */
#include "engine/ui/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Pictures up to this many pixels are rasterised at twice their size, so they look the same between two pixels.
constexpr float kSupersampledUpTo = 96;
/// In square units. A smaller flat box is not worth a draw of its own.
constexpr float kFlatBatchArea = 400 * 400;

/// The corners of the filled part of the unit square, as a fan.
std::vector<Vec2> FilledFan(Fill fill) {
  if (fill.mode == FillMode::kRadial && fill.amount < 1) {
    // Maps turns, clockwise from the top, to the square's edge by stretching the direction until
    // its longer component is 0.5. A turn of 0.125 points diagonally and gives the corner (1, 1).
    const auto onEdge = [](float turns) {
      const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
      return anchor::kCenter + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> fan{anchor::kCenter, anchor::kTop};
    // Corners already swept past are added so that the fan follows the square: an amount of 0.5
    // takes in two of them and then ends at the middle of the bottom edge.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
      if (corner < fill.amount) fan.push_back(onEdge(corner));
    }
    fan.push_back(onEdge(fill.amount));
    return fan;
  }
  // A radial fill of 1 or more lands here too and gives the whole square.
  const float amount = Clamp01(fill.amount);
  const Vec2 end = fill.mode == FillMode::kVertical ? Vec2(1, amount) : Vec2(amount, 1);
  return {{0, 0}, {end.x, 0}, end, {0, end.y}};
}

}  // namespace

void Painter::DrawBox(const Rect& rect, const BoxStyle& style, Color color, Fill fill) {
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // Drawn first so that it lies behind the box.
  if (style.shadowColor.a > 0) {
    Quad shadow =
        BoxQuad({rect.min + style.shadowOffset, rect.max + style.shadowOffset}, style.radius, 0, style.shadowBlur);
    shadow.top = shadow.bottom = style.shadowColor;
    UseBatch(nullptr, false);
    Add(shadow, fill);
  }

  const bool flat = style.radius == 0 && style.borderWidth == 0 && size.x * size.y >= kFlatBatchArea;
  Quad box = flat ? Quad{.rect = rect} : BoxQuad(rect, style.radius, style.borderWidth, 0);
  box.top = color;
  box.bottom = color.Shaded(style.bottomShade);
  box.border = style.borderColor;
  UseBatch(nullptr, flat);
  Add(box, fill);
  // Must follow `UseBatch`, whose clip it reads. Rounded corners and part fills leave gaps, and a
  // border has a colour of its own that `NoteOpaque` does not look at.
  if (style.radius == 0 && style.borderWidth == 0 && fill.amount >= 1) NoteOpaque(box);
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, Color color, Fill fill) {
  const Vec2 natural = sprite.texture ? Vec2(sprite.texture->Width(), sprite.texture->Height()) : Vec2(1);
  const Vec2 room = rect.Size() / natural;
  // The smaller ratio fits the whole picture in and keeps its proportions: 200 by 100 in a square
  // of 100 becomes 100 by 50.
  const Vec2 size = natural * std::min(room.x, room.y);
  if (size.x <= 0) return;

  Quad quad{Rect::Around(rect.Center(), size), {{0, 0}, {1, 1}}, color, color};
  if (!sprite.texture) {
    // In steps, so that an icon whose size is animated does not fill the atlas.
    constexpr int kStep = 4;
    // Rounds up to a multiple of 4, so 97 becomes 100.
    const int rasterSize = (RasterSize(size.x) + kStep - 1) / kStep * kStep;
    const Atlas::Entry& entry = _atlas.Icon(sprite.icon, rasterSize);
    const Vec2 pixels(static_cast<float>(rasterSize));
    // The entry's extent can differ from the nominal square, so its corners are placed by their
    // share of it. Both are worked out from the old rectangle before it is replaced.
    quad.rect = {quad.rect.At(entry.pixels.min / pixels), quad.rect.At(entry.pixels.max / pixels)};
    quad.coordinates = entry.uv;
  }
  UseBatch(sprite.texture, false);
  Add(quad, fill);
}

void Painter::DrawGlyph(char32_t code, Vec2 pen, float fontSize, float outline, Color color) {
  const int rasterSize = RasterSize(fontSize);
  // The size of one raster pixel in widget units. A font size of 20 rasterised at 40 gives 0.5,
  // and an outline of 1.2 then becomes 2.4, rounded up to 3 pixels.
  const float unit = fontSize / static_cast<float>(rasterSize);
  const Atlas::Entry& entry = _atlas.Glyph(code, rasterSize, static_cast<int>(std::ceil(outline / unit)));
  if (entry.pixels.Size().x <= 0) return;
  UseBatch(nullptr, false);
  Add({{pen + entry.pixels.min * unit, pen + entry.pixels.max * unit}, entry.uv, color, color}, {});
}

Painter::Quad Painter::BoxQuad(const Rect& rect, float radius, float borderWidth, float blur) const {
  const glm::mat2& axes = _state.placement.axes;
  // The lengths of the axes give pixels per widget unit along each side, however the widget is
  // turned.
  const Vec2 scale = Vec2(glm::length(axes[0]), glm::length(axes[1])) * _pixelsPerUnit;
  const float thinnest = std::min(scale.x, scale.y);
  const Vec2 half = rect.Size() * scale * 0.5F;
  // At least one pixel, so that edges are smoothed even without a blur.
  const float softness = std::max(1.0F, 2 * blur * thinnest);
  // The rectangle grows by half the soft edge on each side: 100 by 50 pixels without blur is drawn
  // as 101 by 51.
  const Vec2 drawn = 2.0F * half + softness;
  return {.rect = Rect::Around(rect.Center(), drawn / scale),
          .coordinates = Rect::Around({0, 0}, drawn),
          .shape = Vec4(half, std::min({radius * std::max(scale.x, scale.y), half.x, half.y}), borderWidth * thinnest),
          .softness = softness};
}

int Painter::RasterSize(float length) const {
  const float pixels = length * Canvas::Scale() * _pixelsPerUnit * _state.detail;
  // 48 pixels are rasterised at 96, while 200 stay 200. The lower bound of 1 matters because
  // callers divide by the result.
  const long size = std::lround(pixels <= kSupersampledUpTo ? 2 * pixels : pixels);
  return static_cast<int>(std::clamp<long>(size, 1, Atlas::kLargestEntry));
}

void Painter::UseBatch(const TexturePtr& texture, bool flat) {
  const Rect clip{glm::round(_state.clip.min * _pixelsPerUnit), glm::round(_state.clip.max * _pixelsPerUnit)};
  if (!_batches.empty()) {
    const UiBatch& last = _batches.back();
    // Compared with the last batch alone, since joining an earlier one would change what lies on
    // top.
    if (last.texture == texture && last.clip == clip && last.flat == flat) return;
  }
  _batches.push_back({texture, clip, flat, static_cast<int>(_vertices.size())});
}

void Painter::Add(const Quad& quad, Fill fill) {
  if (fill.amount <= 0) return;
  const std::vector<Vec2> fan = FilledFan(fill);
  // Every triangle starts at the fan's first point, so a full rectangle of four points gives two
  // triangles and six vertices.
  for (std::size_t i = 2; i < fan.size(); ++i) {
    for (const Vec2 share : {fan[0], fan[i - 1], fan[i]}) AddVertex(quad, share);
  }
}

void Painter::AddVertex(const Quad& quad, Vec2 share) {
  _vertices.push_back({.position = _state.placement.ToScreen(quad.rect.At(share)) * _pixelsPerUnit,
                       .coordinates = quad.coordinates.At(share),
                       .shape = quad.shape,
                       .effects = {quad.softness, _state.grey},
                       .color = Faded(Lerp(quad.bottom, quad.top, share.y)),
                       .borderColor = Faded(quad.border)});
  ++_batches.back().count;
}

Pixel Painter::Faded(Color color) const {
  return Pixel::From({color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * _state.alpha});
}

void Painter::NoteOpaque(const Quad& quad) {
  const glm::mat2& axes = _state.placement.axes;
  // A turned box does not fill an upright rectangle, so it is left out.
  const bool isStraight = axes[0].y == 0 && axes[1].x == 0;
  // Checked on the final pixels, so that tint and inherited alpha count as well.
  if (!isStraight || Faded(quad.top).a < UINT8_MAX || Faded(quad.bottom).a < UINT8_MAX) return;
  // A mirrored placement can swap the corners, hence the minimum and maximum below.
  const Vec2 corner = _state.placement.ToScreen(quad.rect.min) * _pixelsPerUnit;
  const Vec2 opposite = _state.placement.ToScreen(quad.rect.max) * _pixelsPerUnit;
  // A soft edge reaches out by half its width and is wholly opaque half its width inside.
  const Rect drawn = Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Grown(-quad.softness);
  // Nothing is drawn outside the clip, so nothing is hidden there either.
  _opaqueRects.push_back(drawn.Intersected(_batches.back().clip));
}

}  // namespace engine
