/*
 * Stores a picture as bytes, row by row from the bottom, and converts to and from float colours at
 * each access. Writing pixels does not raise the revision, so several writes can share one
 * `Apply`; `Replace` is the exception and applies by itself.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr float kFullChannel = 255;

std::size_t PixelCount(int width, int height) {
  // Checked before the casts, which would turn a negative size into a huge one.
  if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    // Out-of-range channels are clamped and the rest rounded to the nearest byte: 1.5 gives 255
    // and 0.5 gives 128. A byte turned into a colour and back is unchanged.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * kFullChannel));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
  const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / kFullChannel; };
  return {share(r), share(g), share(b), share(a)};
}

Texture::Texture(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(PixelCount(width, height), Pixel::From(fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> rowsFromBottom)
    : _width(width), _height(height), _pixels(std::move(rowsFromBottom)) {
  // Looks at the member, as the parameter has been moved from.
  if (_pixels.size() != PixelCount(width, height)) {
    throw std::invalid_argument("A texture's pixels do not fit its size");
  }
}

Color Texture::GetPixel(int x, int y) const {
  return _pixels[IndexOf(x, y)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  _pixels[IndexOf(x, y)] = Pixel::From(color);
}

void Texture::Fill(Color color) {
  std::ranges::fill(_pixels, Pixel::From(color));
}

void Texture::Replace(const Texture& picture) {
  _width = picture._width;
  _height = picture._height;
  _pixels = picture._pixels;
  // The other picture's revision is not copied: this texture's own count must go up for the change
  // to be noticed.
  Apply();
}

std::size_t Texture::IndexOf(int x, int y) const {
  // In a texture 4 wide and 3 high, (-1, 5) becomes column 0 of row 2, index 8. Writes are clamped
  // too, so one beyond the edge changes an edge pixel.
  const int index = std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1);
  return static_cast<std::size_t>(index);
}

}  // namespace engine
