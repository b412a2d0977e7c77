#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A letter or a drawing as pixels.
struct Bitmap {
  int width = 0;
  int height = 0;
  Vec2 offset{0, 0};          ///< Of a letter's bottom left corner from the pen on the baseline.
  std::vector<Pixel> pixels;  ///< Rows from the bottom, with the colours multiplied by alpha.
};

/// The drawing content/icons/`name`.svg in a square of `size` pixels. One that cannot be read is logged and empty.
Bitmap RasterizeIcon(const std::string& name, int size);

/// The game's typeface. It needs no GL context. A letter that it lacks is set as a question mark.
class Font {
 public:
  /// The height of a capital, in ems.
  static constexpr float kCapHeight = 0.7F;

  Font();
  ~Font();

  /// How far the letter moves the pen, in ems.
  float Advance(char32_t code);
  /// The letter in white with an em of `size` pixels, or, with an `outline`, its edge stroked that many pixels wide.
  Bitmap Rasterize(char32_t code, int size, int outline);

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  std::map<char32_t, float> _advances;
};

}  // namespace engine
