/*
 * Blends lenses and viewpoints, and builds the matrix that takes world points to clip space, with
 * z forward and depth from -1 to 1.
 */
#include "engine/camera/lens.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Lens Lerp(const Lens& from, const Lens& to, float share) {
  return {.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, share),
          .nearClip = Lerp(from.nearClip, to.nearClip, share),
          .farClip = Lerp(from.farClip, to.farClip, share)};
}

Mat4 Viewpoint::ViewProjection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip) *
         glm::inverse(Compose(position, rotation, kOne));
}

Viewpoint Lerp(const Viewpoint& from, const Viewpoint& to, float share) {
  // When both views have a focus, the point looked at moves in a straight line and the eye swings
  // around it at the blended distance.
  if (from.focus > 0 && to.focus > 0) {
    const Vec3 pivot = Lerp(from.position + from.rotation * kForward * from.focus,
                            to.position + to.rotation * kForward * to.focus, share);
    const Quat rotation = Slerp(from.rotation, to.rotation, share);
    const float focus = Lerp(from.focus, to.focus, share);
    return {pivot - rotation * kForward * focus, rotation, Lerp(from.lens, to.lens, share), focus};
  }
  // The height of the arc that joins the two places while it turns as far as the view does.
  const float halfTurn = std::acos(Clamp01(std::abs(glm::dot(from.rotation, to.rotation))));
  // The angle is a quarter of the whole turn: places 10 apart with a half turn between them give
  // 5, the radius of that semicircle.
  const float bulge = glm::distance(from.position, to.position) / 2 * std::tan(halfTurn / 2);
  // Zero at both ends and the full bulge at a share of 0.5, so the blend meets both places
  // exactly.
  const float stepBack = bulge * 4 * Clamp01(share) * Clamp01(1 - share);
  const Quat rotation = Slerp(from.rotation, to.rotation, share);
  return {Lerp(from.position, to.position, share) - rotation * kForward * stepBack, rotation,
          Lerp(from.lens, to.lens, share)};
}

}  // namespace engine
