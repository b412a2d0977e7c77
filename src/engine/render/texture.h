#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// An sRGB colour with straight alpha, a byte to a channel.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, with (0, 0) at its bottom left. The renderer uploads it when it is first drawn and again
/// after each `Apply`.
class Texture {
 public:
  bool _repeats = false;     ///< Otherwise it is clamped at its edges.
  bool _hasMipmaps = false;  ///< For pictures that are shown much smaller than they are.

  /// Both constructors throw unless the size is at least one pixel and fits the pixels given.
  Texture(int width, int height, Color fill = {});
  Texture(int width, int height, std::vector<Pixel> rowsFromBottom);
  virtual ~Texture() = default;

  int Width() const { return _width; }
  int Height() const { return _height; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  /// Coordinates beyond the texture fall on its edge.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

  /// Shows what has been written since the last call. Cheap: the upload waits for the next draw.
  void Apply() { ++_revision; }
  int Revision() const { return _revision; }

 protected:
  /// Takes the size and pixels of `picture`, and applies them.
  void Replace(const Texture& picture);

 private:
  std::size_t IndexOf(int x, int y) const;

  int _width;
  int _height;
  std::vector<Pixel> _pixels;
  int _revision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
