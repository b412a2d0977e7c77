/*
 * Moves its object along a course sampled from the scene's points, one step a frame while the
 * pointer is held. StartHandler must run first to fill the course; OnUpdate then walks it by
 * index. Panel events switch the same flag that starts and stops the walk.
 */
#include "game/building/cursor/tap_and_hold_cursor.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

namespace {

Vec3 OnCourse(const Object& point) {
  return {point.Position().x, CustomTapAndHoldCursor::kCourseHeight, point.Position().z};
}

}  // namespace

void CustomTapAndHoldCursor::StartHandler() {
  _coursePositions.clear();
  // Positions are copied here, so a point moved later has no effect until the next start.
  for (const auto& point : _root) _coursePositions.push_back(OnCourse(*point));
  ResetInitPosition();
  _MoveToIndex = 0;
  _enableHandler = true;
}

void CustomTapAndHoldCursor::SetCursorSpeed(float sence) {
  if (sence > 0) _speed = sence;
}

void CustomTapAndHoldCursor::ResetInitPosition() {
  if (!_root.empty()) GetObject().SetPosition(OnCourse(*_root.front()));
}

void CustomTapAndHoldCursor::OnEnable() {
  // Closing a panel resumes at the stored index, whereas StartHandler would begin again.
  EventManager::StartListening(events::kShowPanelUiFocus, *this, [this] { _enableHandler = false; });
  EventManager::StartListening(events::kHidePanelUiFocus, *this, [this] { _enableHandler = true; });
}

void CustomTapAndHoldCursor::OnUpdate() {
  if (!_enableHandler) return;
  if (Input().PointerPressed() && std::exchange(_startMove, true)) return;
  if (_coursePositions.empty()) return;

  Object& cursor = GetObject();
  const Vec3 goal = _coursePositions[_MoveToIndex];
  if (Input().PointerHeld() && _startMove)
    cursor.SetPosition(MoveTowards(cursor.Position(), goal, _speed * kFrameTime));
  if (Input().PointerReleased()) _startMove = false;
  // The index stops at the last point, so the lookup above stays in range.
  if (glm::distance(cursor.Position(), goal) < _maxDistance && _MoveToIndex + 1 < _coursePositions.size())
    ++_MoveToIndex;
}

void CustomTapAndHoldCursor::OnDisable() {
  EventManager::StopListening(*this);
}

}  // namespace game
