#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
struct Shot;
}

namespace playtest {

/// Which way round a triangle's corners go on the screen for it to be drawn.
enum class DrawnFaces : std::uint8_t { kClockwise, kCounterClockwise, kBoth };

/// Counts, on the processor, what a picture's triangles give a software rasteriser to shade. It shades blocks of 4x4
/// pixels, a strip of 4x2 of them at a time, wherever a triangle covers one of their samples and the depth test leaves
/// one standing; a pixel counts once any of its four samples is covered. Each tally holds what the triangles touch
/// as if each were alone, and what they shade when drawn in the order given, with a depth test.
class BlockCount {
 public:
  struct Tally {
    int triangles = 0;  ///< That cover at least one sample.
    double blocks = 0;
    double pixels = 0;
    double shadedBlocks = 0;
    double shadedStrips = 0;
    double shadedPixels = 0;

    void Add(const Tally& other);
  };

  BlockCount(int width, int height);

  /// Draws triangles given by their corners in clip space, three to each, under `kind`. Those that write no depth
  /// leave what they cover for later ones.
  void Add(const std::string& kind, std::span<const engine::Vec4> corners, DrawnFaces drawn, bool writesDepth = true);
  /// What the main view of `shot` draws of its world, in the order in which it is drawn, by the mesh's name. Outlines
  /// and ghosts are left out.
  void AddShot(const engine::Shot& shot);

  const std::map<std::string, Tally>& Kinds() const { return _kinds; }
  Tally Total() const;

 private:
  struct Corner {
    double x, y, z;
  };
  void AddTriangle(Tally& tally, const Corner (&corners)[3], DrawnFaces drawn, bool writesDepth);

  int _width;
  int _height;
  std::vector<float> _depths;  ///< Of each sample.
  std::map<std::string, Tally> _kinds;
};

}  // namespace playtest
