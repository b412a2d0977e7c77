#include "engine/render/shadow_area.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr float kLeastEyeHeight = 2;
constexpr float kLeastSlope = 0.25F;         ///< A view flatter than this counts as looking down this steeply.
constexpr float kReachPerFocus = 1.8F;       ///< Shadows end this many focus distances away.
constexpr float kRadiusStep = 1.2F;          ///< Each fixed radius is this multiple of the one before.
constexpr float kFadingRim = 1.1F;           ///< Room for the rim in which the shader fades shadows out.
constexpr float kTallestCasterOutside = 25;  ///< What stands this far sunwards of the area still shades it.

float EyeHeight(const Viewpoint& view, float groundLevel) {
  return std::max(view.position.y - groundLevel, kLeastEyeHeight);
}

}  // namespace

Mat4 ShadowArea::SunViewProjection(Vec3 toSun) const {
  const Quat rotation = LookRotation(-toSun);
  const Vec3 middle = glm::round(glm::inverse(rotation) * center / TexelSize()) * TexelSize();
  return glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                         middle.z - radius - kTallestCasterOutside, middle.z + 2 * radius) *
         Compose(kZero, glm::inverse(rotation), kOne);
}

float FocusDistance(const Viewpoint& view, float groundLevel) {
  return EyeHeight(view, groundLevel) / std::max(-(view.rotation * kForward).y, kLeastSlope);
}

ShadowArea FitShadowArea(const Viewpoint& view, float aspect, float groundLevel) {
  const float height = EyeHeight(view, groundLevel);
  const float reach = FocusDistance(view, groundLevel) * kReachPerFocus;
  const float halfHeight = std::tan(glm::radians(view.lens.fieldOfView) / 2);

  // Halfway to the eye, for the roofs and upper floors between it and the ground.
  const Vec3 raised = view.position + view.rotation * kForward * (height / 2);
  Bounds seen{raised, raised};
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 ray = view.rotation * glm::normalize(Vec3(corner * Vec2(aspect, 1) * halfHeight, 1));
    seen = seen.Including(view.position + ray * (ray.y < 0 ? std::min(height / -ray.y, reach) : reach));
  }
  const Vec3 size = seen.Size();
  const float radius = glm::length(Vec2(size.x, size.z)) / 2 * kFadingRim;
  const float steps = std::ceil(std::log(std::max(radius, 1.0F)) / std::log(kRadiusStep));
  const Vec3 center = seen.Center();
  return {Vec3(center.x, groundLevel + height / 4, center.z), std::pow(kRadiusStep, steps)};
}

}  // namespace engine
