/*
 * Looks a picture up by its exact key and, on a miss, rasterises it, finds it a place on a shelf
 * and queues a patch with its pixels. Shelves are rows stacked across the square and filled from
 * one side; space comes back only when `Clear` empties everything. A picture that finds no room is
 * cached as an empty entry, so it stays blank until `Clear` is called and it is asked for again.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kRim = 2;
constexpr int kShelfStep = 16;

Bitmap WithRim(const Bitmap& bitmap) {
  // The offset moves out by the rim, so the picture itself keeps its place around the pen.
  Bitmap framed{bitmap.width + 2 * kRim, bitmap.height + 2 * kRim, bitmap.offset - Vec2(kRim)};
  framed.pixels.resize(static_cast<std::size_t>(framed.width) * static_cast<std::size_t>(framed.height));
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.width, bitmap.width,
                framed.pixels.begin() + (y + kRim) * framed.width + kRim);
  }
  return framed;
}

}  // namespace

const Atlas::Entry& Atlas::Glyph(char32_t code, int size, int outline) {
  // A map does not move its nodes, so references handed out earlier stay valid until `Clear`.
  const auto [entry, isNew] = _glyphs.try_emplace({code, size, outline});
  if (isNew) entry->second = Add(_font.Rasterize(code, size, outline));
  return entry->second;
}

const Atlas::Entry& Atlas::Icon(const std::string& name, int size) {
  const auto [entry, isNew] = _icons.try_emplace({name, size});
  if (isNew) entry->second = Add(RasterizeIcon(name, size));
  return entry->second;
}

void Atlas::Clear() {
  _glyphs.clear();
  _icons.clear();
  _shelves.clear();
  _patches.clear();
  _overflowed = false;
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  Bitmap framed = WithRim(bitmap);
  Shelf* shelf = ShelfFor(framed.width, framed.height);
  if (shelf == nullptr) {
    _overflowed = true;
    return {};
  }
  // Half of the rim is drawn too, or the picture's soft edge would be cut.
  constexpr float kUndrawn = kRim / 2.0F;
  const Vec2 corner(shelf->used, shelf->y);
  const Vec2 size(framed.width, framed.height);
  // A picture of 10 by 10 is framed to 14 by 14 and drawn as 12 by 12.
  const Rect texels = Rect{corner, corner + size}.Grown(-kUndrawn);
  const Entry entry{{texels.min / Vec2(kSize), texels.max / Vec2(kSize)},
                    Rect{framed.offset, framed.offset + size}.Grown(-kUndrawn)};
  const int x = std::exchange(shelf->used, shelf->used + framed.width);
  _patches.push_back({x, shelf->y, std::move(framed)});
  return entry;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  // Rounded up so that similar heights share a shelf: 17 to 32 all become 32.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kSize) return &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (top + shelfHeight > kSize || width > kSize) return nullptr;
  return &_shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace engine
