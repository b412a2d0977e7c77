/*
 * Paints strokes on the CPU. The painter material carries the colour, the radius and both ends of
 * the segment, so a caller sets the ends on it before each `Update`, which blends that one stroke
 * over what is already there and applies the texture.
 */
#include "engine/render/render_texture.h"

#include <utility>

#include "engine/core/segment.h"

namespace engine {
namespace {

constexpr ShaderProperty kBrushRadius{"_BrushRadius"};
constexpr float kSoftShareOfRadius = 0.3F;

}  // namespace

MaterialPtr SegmentPainterMaterial(Color color, float radius) {
  MaterialPtr painter = UnlitMaterial(color);
  painter->SetFloat(kBrushRadius, radius);
  return painter;
}

RenderTexture::RenderTexture(int width, int height, Color initialColor, MaterialPtr painter)
    : Texture(width, height, initialColor), _initialColor(initialColor), _painter(std::move(painter)) {}

void RenderTexture::Initialize() {
  Fill(_initialColor);
  Apply();
}

void RenderTexture::Update() {
  // An unset radius reads as 0, so such a painter leaves the texture and its revision alone.
  const float radius = _painter ? _painter->GetFloat(kBrushRadius) : 0;
  if (radius <= 0) return;
  const Vec2 from(_painter->GetVector(kFirstLinePosition));
  const Vec2 to(_painter->GetVector(kSecondLinePosition));
  const Vec2 size(Width(), Height());
  // Only the box around the stroke is visited. At a width of 64, a stroke from x 0.5 to 0.75 with
  // radius 0.125 covers columns 24 to 55.
  const glm::ivec2 first(glm::clamp(glm::min(from, to) - radius, 0.0F, 1.0F) * size);
  const glm::ivec2 end(glm::ceil(glm::clamp(glm::max(from, to) + radius, 0.0F, 1.0F) * size));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const float depth = radius - DistanceToSegment((Vec2(x, y) + 0.5F) / size, from, to);
      if (depth > 0) {
        // The share rises from 0 at the rim to 1 at 30% of the radius inwards: for radius 0.1, at
        // depth 0.03.
        SetPixel(x, y, Lerp(GetPixel(x, y), _painter->color, depth / (radius * kSoftShareOfRadius)));
      }
    }
  }
  Apply();
}

}  // namespace engine
