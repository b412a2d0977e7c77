#pragma once

namespace engine {

class GpuTextures;
class Runtime;

/// Rows of the picture that an overlay will cover with opaque colour from edge to edge, so that the world need not be
/// drawn there.
struct CoveredRows {
  int bottom = 0;  ///< From the bottom row up.
  int top = 0;     ///< From the top row down.
};

/// What an overlay draws on.
struct OverlayFrame {
  Runtime& runtime;
  int pixelWidth;
  int pixelHeight;
  GpuTextures& textures;
};

/// Draws over the finished view of the world. It begins with the picture bound and its viewport set, and with depth
/// test, culling, blending and scissor off; it may leave any state behind. The picture holds sRGB values as they are
/// written, has no multisampling, and its alpha does not matter.
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;

  /// Comes before the world is drawn, and tells what the next `Draw` will hide wholly.
  virtual CoveredRows Prepare(const OverlayFrame& /*frame*/) { return {}; }
  /// May be called twice for one frame, so it must not advance anything.
  virtual void Draw(const OverlayFrame& frame) = 0;
};

}  // namespace engine
