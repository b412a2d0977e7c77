/*
 * Moves a point that a virtual camera's targets belong to. Init binds the tool and the camera, and
 * until then OnUpdate does nothing. PointCuriosity can also shift the camera's offsets when the
 * tool leaves the middle of the screen.
 */
#include "game/building/utilities/point_curiosity.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;

namespace {

// The middle of the screen, as shares of its size.
constexpr Vec2 kDeadZoneMin{0.3F, 0.4F};
constexpr Vec2 kDeadZoneMax{0.7F, 0.6F};

}  // namespace

void BasePointCuriosity::Bind(Object& follower, VirtualCamera& virtualCamera) {
  _follower = follower;
  _cameraVirtual = virtualCamera;
  virtualCamera._follow = _camFollow;
  virtualCamera._lookAt = _camLook;
}

void BasePointCuriosity::GlideToward(Vec3 target) {
  // _cashSmooth carries the damping speed from one frame to the next, so it must persist between
  // calls.
  GetObject().SetPosition(SmoothDamp(GetObject().Position(), target, _cashSmooth, _lerp, kFrameTime));
}

void PointCuriosity::Init(Object& follower, VirtualCamera& virtualCamera) {
  Bind(follower, virtualCamera);
  _startPosition = follower.Position();
}

void PointCuriosity::OnUpdate() {
  if (!_follower) return;
  GlideToward(_smoothFollowType ? _follower->Position() : _startPosition);
  if (_applayDeadZone && Camera::Main()) ApplyDeadZone();
}

void PointCuriosity::ApplyDeadZone() {
  Vec2 share = Vec2(Camera::Main()->WorldToScreenPoint(_follower->Position())) / ScreenSize();
  share = {Clamp01(share.x), std::max(share.y, 0.0F)};
  // Zero inside the zone. A tool at (0.8, 0.5) exceeds it by about (0.1, 0), and that is added
  // again every frame until the tool is back inside.
  const Vec2 excess = share - glm::clamp(share, kDeadZoneMin, kDeadZoneMax);
  if (excess == Vec2(0)) return;
  _cameraVirtual->_trackedObjectOffset += Vec3(excess.x, 0, excess.y);
  _cameraVirtual->_followOffset = _cameraVirtual->_trackedObjectOffset;
}

void PointCuriosityInitDynamic::Init(Object& follower, VirtualCamera& virtualCamera) {
  GetObject().SetPosition(follower.Position());
  // Both targets are placed after the point itself has moved, so a target carried along by that
  // move still ends up where it is put here.
  _camFollow->SetPosition(virtualCamera.GetObject().Position());
  _camLook->SetPosition(GetObject().Position());
  Bind(follower, virtualCamera);
}

void PointCuriosityInitDynamic::OnUpdate() {
  if (_follower) GlideToward(_follower->Position());
}

}  // namespace game
