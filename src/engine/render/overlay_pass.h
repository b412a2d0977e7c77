#pragma once

namespace engine {

class GpuTextures;
class Runtime;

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

  /// May be called twice for one frame, so it must not advance anything.
  virtual void Draw(const OverlayFrame& frame) = 0;
};

}  // namespace engine
