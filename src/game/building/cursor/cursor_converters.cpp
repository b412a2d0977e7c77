/*
 * These converters turn a drag into a new cursor position, either along a path or freely between
 * walls. Each frame the drag cursor calls one of the `GetPosition` overloads and moves its object
 * to the result. The path converters keep their own place on the path and take only x and z from
 * it, so moving the cursor from outside does not move that place. The free converter works from
 * the position passed in and pushes it out of walls, which `CreatorColliderBounds` can build
 * around boxes in the scene.
 */
#include "game/building/cursor/cursor_converters.h"

#include <algorithm>
#include <numeric>

#include "platform/log.h"
#include "engine/core/runtime.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/building/cursor/cursor_speed.h"

namespace game {

using namespace engine;

namespace {

/// A path wraps at its very ends, so the converters stop this far short of them.
constexpr float kEndMargin = 0.0001F;
constexpr float kGlideEndMargin = 0.001F;
constexpr float kHoldSpeedFactor = 4;

Vec3 AtHeightOf(Vec3 current, Vec3 point) {
  return {point.x, current.y, point.z};
}

}  // namespace

// `GetPosition` uses the path unchecked, so a converter without one removes itself here.
void ConverterCursorBezier::OnCreate() {
  if (_path) return;
  platform::LogError("Not found path creator");
  Remove();
}

Vec3 ConverterCursorBezier::GetPosition(Vec3 currentPosition, Vec3 directionMove, Vec2 inputDirection) {
  // The length of the ground move sets how far to go, and only the sign of the drag's x sets the
  // way. A move of 0.1 at a sensitivity of 0.5 advances the path time by 0.05, and a purely
  // vertical drag counts as forward.
  const float step = glm::length(directionMove) * _overrideSence;
  _currentLenght = std::clamp(_currentLenght + (inputDirection.x >= 0 ? step : -step), kEndMargin, 1 - kEndMargin);
  return AtHeightOf(currentPosition, _path->PointAtTime(_currentLenght));
}

Vec3 ConverterCursorBezierEnertia::GetPosition(Vec3 currentPosition, Vec3 /*directionMove*/, Vec2 inputDirection) {
  const float flick = inputDirection.x;
  // A flick counts only if it beats the present mean in its own direction or points the opposite
  // way. With a mean of 0.2, a flick of 0.3 is taken and 0.1 is ignored, while -0.05 is taken and
  // slows the glide.
  if (flick > std::max(_lastSum.x, 0.0F) || flick < std::min(_lastSum.x, 0.0F)) {
    // The test for empty matters when the capacity is 0: popping an empty deque is undefined.
    if (!_lastDrags.empty() && _lastDrags.size() >= _capacityStack) _lastDrags.pop_front();
    _lastDrags.push_back(inputDirection);
    _lastSum = std::accumulate(_lastDrags.begin(), _lastDrags.end(), Vec2(0)) / static_cast<float>(_lastDrags.size());
  }
  return GetPosition(currentPosition);
}

// `_lastSum` holds a mean, and nothing here reduces it: the glide keeps its pace until a new flick
// changes the mean or the clamp stops it at an end.
Vec3 ConverterCursorBezierEnertia::GetPosition(Vec3 currentPosition) {
  const float step = glm::length(_lastSum) * _speedMove;
  _currentLenght = std::clamp(_currentLenght + (_lastSum.x >= 0 ? step : -step), kGlideEndMargin, 1 - kGlideEndMargin);
  return AtHeightOf(currentPosition, _path->PointAtTime(_currentLenght));
}

// The speed is read once, at the start; a missing provider, an unknown name or a value of 0 leaves
// the default.
void ConverterCursorTapAndHold::OnStart() {
  const auto speeds = GetObject().Find<ConverterCursorSpeedProvider>();
  const float remote = speeds ? speeds->GetSpeed(_mechanicFieldName) : 0;
  _currentSpeedMove = remote > 0 ? remote : _defaultSpeedMove;
}

Vec3 ConverterCursorTapAndHold::GetPosition(Vec3 currentPosition, Vec3 /*directionMove*/, Vec2 /*inputDirection*/) {
  // The outer `max` keeps the upper bound from falling below the lower one on a very short path,
  // which `std::clamp` does not allow.
  const float end = std::max(_path->Length() - kEndMargin, kEndMargin);
  const float next = _currentLength + _currentSpeedMove * kFrameTime * kFramesPerSecond * kHoldSpeedFactor;
  // The direction turns in the frame that would reach an end, and the clamp holds the cursor
  // there, so the next frame already leads away.
  if (next >= end || next <= kEndMargin) _currentSpeedMove = -_currentSpeedMove;
  _currentLength = std::clamp(next, kEndMargin, end);
  return AtHeightOf(currentPosition, _path->PointAtDistance(_currentLength));
}

void ConverterCursorComplexPosition::OnStart() {
  _collider = GetObject().Find<SphereCollider>();
  if (_collider) {
    _collider->_isTrigger = true;
  } else {
    platform::LogWarning("The cursor of " + GetObject().Name() +
                         " has no sphere, so nothing keeps it out of the walls");
  }
}

Vec3 ConverterCursorComplexPosition::GetPosition(Vec3 currentPosition, Vec3 directionMove, Vec2 /*inputDirection*/) {
  // The step is half the drag, capped: a move of 0.6 gives 0.3, and a move of 2 gives 0.45 rather
  // than 1.
  const float step = std::min(_clampMove, glm::length(directionMove) * kShareOfDrag);
  // Without its sphere the cursor still takes half of each drag, but nothing keeps it out of the walls.
  if (!_collider) return currentPosition + ClampLength(directionMove, step);
  // The sphere must get its radius before `ComputeSafePosition`, which searches with it. The
  // correction is for the current position; the new step is added afterwards, so any overlap it
  // causes is corrected in the next call.
  _collider->_radius = step;
  return ComputeSafePosition(currentPosition) + ClampLength(directionMove, step);
}

Vec3 ConverterCursorComplexPosition::ComputeSafePosition(Vec3 currentPosition) {
  const int count = OverlapSphere(currentPosition, _collider->_radius, neighbours, MaskOf(kControllerBoundsLayer));
  Vec3 correction = kZero;
  // Only the first `count` entries belong to this search; the rest may be left from earlier ones.
  // Corrections add up, so in a corner both walls push.
  for (const auto& wall : std::span(neighbours).first(static_cast<std::size_t>(count))) {
    if (wall.Get() == _collider.Get()) continue;
    if (const auto overlap = ComputePenetration(*_collider, currentPosition, *wall)) {
      correction += overlap->direction * overlap->distance;
    }
  }
  return currentPosition + correction;
}

void CreatorColliderBounds::Create() {
  GetObject().SetLayer(_layer);
  if (const auto body = GetObject().Find<RigidBody>()) {
    body->_useGravity = false;
    body->_motion = RigidBody::Motion::kKinematic;
  }
  for (const auto& area : GetObject().Children()) {
    // Everything below an area is removed, not just walls, so keep nothing else there.
    for (const auto& wall : area->Children()) wall->DestroyNow();
    area->SetLayer(_layer);
    Enclose(*area);
  }
}

void CreatorColliderBounds::Enclose(Object& area) const {
  const auto box = area.Find<BoxCollider>();
  if (!box) return;
  // The scale becomes the box's size, replacing the size it had. Once the scale is 1 this is
  // skipped, so a repeated `Create` keeps the dimensions.
  if (glm::distance(area.LocalScale(), kOne) >= 1e-5F) {
    box->_size = area.LocalScale();
    area.SetLocalScale(kOne);
  }
  // From here on the box only supplies measurements; the walls do the blocking.
  box->SetEnabled(false);

  const auto addWall = [&](const char* name, Vec3 position, Vec3 size) {
    Object& wall = area.AddChild(name, position);
    wall.SetLayer(_layer);
    wall.Add<BoxCollider>(size).AsTrigger();
  };
  const Vec3 size = box->_size;
  // Half a thickness is added so that the inner faces lie on the box's edge. For a centred box 4
  // wide, the side walls stand at 2.5 and cover 2 to 3; the walls across are 6 long and so close
  // the corners.
  const Vec3 reach = box->_center + (size + THICKNESS) * 0.5F;
  const Vec3 across{size.x + 2 * THICKNESS, size.y, THICKNESS};
  const Vec3 along{THICKNESS, size.y, size.z + 2 * THICKNESS};
  addWall("forwardCollider", kForward * reach.z, across);
  addWall("backCollider", -kForward * reach.z, across);
  addWall("rightCollider", kRight * reach.x, along);
  addWall("leftCollider", -kRight * reach.x, along);
}

}  // namespace game
