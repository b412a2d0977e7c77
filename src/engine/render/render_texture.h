#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

/// The ends of the stroke that a painter material paints, as texture coordinates in x and y.
inline constexpr ShaderProperty kFirstLinePosition{"_FirstLinePosition"};
inline constexpr ShaderProperty kSecondLinePosition{"_SecondLinePosition"};

/// Paints round-ended, soft-edged strokes into a `RenderTexture`; `radius` is in texture coordinates.
MaterialPtr SegmentPainterMaterial(Color color, float radius);

/// A texture that a painter material draws into, stroke upon stroke. It is painted in main memory, so it is just as
/// true when nothing is being drawn.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, Color initialColor, MaterialPtr painter = nullptr);

  /// Goes back to the initial colour.
  void Initialize();
  /// Paints the segment that the painter material holds now.
  void Update();

 private:
  Color _initialColor;
  MaterialPtr _painter;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
