#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/draw/raster.h"
#include "engine/ui/rect.h"

namespace engine {

/// Packs the letters and drawings in use, each at the size it is drawn at, into one square so that they share a draw.
class Atlas {
 public:
  static constexpr int kSize = 2048;
  static constexpr int kLargestEntry = 768;

  struct Entry {
    Rect uv;
    Rect pixels;  ///< Its extent around the pen; of no size when there is nothing to draw.
  };

  /// A bitmap that the GL copy does not have yet. It has a clear rim, so that nothing bleeds into it.
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };

  const Entry& Glyph(char32_t code, int size, int outline);
  const Entry& Icon(const std::string& name, int size);

  /// True once something found no room. After `Clear`, all must be asked for again.
  bool Overflowed() const { return _overflowed; }
  void Clear();
  std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  Entry Add(const Bitmap& bitmap);
  Shelf* ShelfFor(int width, int height);

  Font _font;
  std::map<std::tuple<char32_t, int, int>, Entry> _glyphs;
  std::map<std::pair<std::string, int>, Entry> _icons;
  std::vector<Shelf> _shelves;
  std::vector<Patch> _patches;
  bool _overflowed = false;
};

}  // namespace engine
