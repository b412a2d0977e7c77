/*
 * Gathers everything the painter needs to know for one picture. For the world that is the main
 * camera's view, the current lighting and all drawables. For a portrait, a camera, a sun and a
 * shadow area are worked out from the subject's own vertices, so that it fills the square whatever
 * its size.
 */
#include "engine/render/shot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

constexpr double kShaderClockPeriod = 3600;  ///< A float that grew for days would make animations stutter.

constexpr float kPortraitFieldOfView = 20;
constexpr float kPortraitFill = 0.92F;
constexpr Vec3 kPortraitSun{-0.12F, 0.72F, -0.68F};  ///< Relative to the camera's heading.
constexpr float kPortraitHeadroom = 1.3F;            ///< Of the clip planes and the shadow area around the subject.

/// Every vertex, as seen along the axes of `rotation`.
std::vector<Vec3> CornersAlong(Quat rotation, const DrawList& items) {
  std::vector<Vec3> corners;
  for (const DrawItem& item : items) {
    const Mat4 toView = Compose(kZero, glm::inverse(rotation), kOne) * item.toWorld;
    for (const Vertex& vertex : item.mesh->vertices) corners.push_back(TransformPoint(toView, vertex.position));
  }
  return corners;
}

}  // namespace

Shot ShootWorld(float aspect) {
  // The remainder is taken in double precision, before the time is narrowed to a float.
  Shot shot{.lighting = Lighting::Current(), .time = static_cast<float>(std::fmod(GameTime(), kShaderClockPeriod))};
  if (const Ref<Camera> camera = Camera::Main()) {
    Drawable::AddAllTo(shot.items);
    shot.view = camera->View();
  }
  // Comes last because it reads the view and the lighting; without a camera the view is the
  // default one.
  shot.shadows = FitShadowArea(shot.view, aspect, shot.lighting.groundLevel);
  return shot;
}

Shot ShootPortrait(const Portrait& portrait) {
  Shot shot{.items = portrait.Subject(), .hasSky = false};
  const Quat rotation = FromEuler({portrait.Angle().pitch, portrait.Angle().yaw, 0});
  const std::vector<Vec3> corners = CornersAlong(rotation, shot.items);
  // With nothing to frame, the view keeps its defaults.
  if (corners.empty()) return shot;

  Bounds box{corners.front(), corners.front()};
  for (const Vec3 corner : corners) box = box.Including(corner);
  // The minimum keeps the clip planes apart even for a subject that is a single point.
  const float radius = std::max(glm::length(box.Size()) / 2, 0.001F) * kPortraitHeadroom;
  const float slope = std::tan(glm::radians(kPortraitFieldOfView) / 2) * kPortraitFill;
  // Starting at 1.3 times the radius keeps the near plane, at distance minus radius, in front of
  // the eye.
  float distance = radius * kPortraitHeadroom;
  for (const Vec3 corner : corners) {
    const Vec3 offset = corner - box.Center();
    // The distance at which this corner just fits. The slope is about 0.162, so a corner 1 to the
    // side and 1 nearer than the centre needs 1 / 0.162 + 1, about 7.16.
    distance = std::max(distance, std::max(std::abs(offset.x), std::abs(offset.y)) / slope - offset.z);
  }

  // The box was measured along the camera's axes, so its centre is turned back into the world.
  shot.view = {.position = rotation * (box.Center() - kForward * distance),
               .rotation = rotation,
               .lens = {kPortraitFieldOfView, distance - radius, distance + radius}};
  shot.shadows = {rotation * box.Center(), radius};
  // Only the yaw turns the sun, so its height is the same at every pitch.
  shot.lighting.toSun = AngleAxis(portrait.Angle().yaw, kUp) * kPortraitSun;
  // More than one unit below the lowest vertex.
  shot.lighting.groundLevel = shot.shadows.center.y - radius - 1;
  return shot;
}

}  // namespace engine
