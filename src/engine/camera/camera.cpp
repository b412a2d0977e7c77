/*
 * Converts between world points and logical screen points for a camera, and picks the main one.
 * Both directions share View for the pose and FocalLength for the scale, which is what makes them
 * inverses. The scale follows the current screen's aspect, so results should not be kept across a
 * resize.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kLeastDepth = 1e-4F;  ///< A point level with the camera lands far off the screen, not at infinity.

/// Half the height that a lens shows at a distance of 1, on the screen as it is now.
float HalfHeightInView(const Lens& lens) {
  return AnglesFor(lens.fieldOfView, Runtime::Current().ScreenAspect()).HalfSlopes().y;
}

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& enabled = EnabledList<Camera>::Members();
  // Searched from the back, where the camera enabled last stands.
  const auto main = std::find_if(enabled.rbegin(), enabled.rend(), [](Ref<Camera> camera) { return camera->_isMain; });
  return main != enabled.rend() ? *main : nullptr;
}

Viewpoint Camera::View() const {
  Lens lens = _lens;
  // Turns the half height back into a full vertical angle: 0.5 at a distance of 1 gives about 53
  // degrees.
  lens.fieldOfView = glm::degrees(2 * std::atan(HalfHeightInView(_lens)));
  return {GetObject().Position(), GetObject().Rotation(), lens};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Viewpoint view = View();
  const Vec3 seen = glm::inverse(view.rotation) * (world - view.position);
  const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
  // The true depth is returned, not the adjusted one, so callers can still tell a point behind the
  // camera by its sign.
  return {ScreenSize() / 2.0F + Vec2(seen) * (FocalLength() / depth), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Viewpoint view = View();
  const Vec2 aside = (Vec2(screen) - ScreenSize() / 2.0F) * (screen.z / FocalLength());
  return view.position + view.rotation * Vec3(aside, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 direction = glm::normalize(ScreenToWorldPoint({screen, _lens.farClip}) - GetObject().Position());
  return {ScreenToWorldPoint({screen, _lens.nearClip}), direction};
}

void Camera::OnEnable() {
  EnabledList<Camera>::Join(*this);
}

void Camera::OnDisable() {
  EnabledList<Camera>::Leave(*this);
}

float Camera::FocalLength() const {
  // With a half height of 0.5 this equals kScreenHeight, so a point 1 unit up at depth 2 lands on
  // the top edge.
  return kScreenHeight / 2 / HalfHeightInView(_lens);
}

}  // namespace engine
