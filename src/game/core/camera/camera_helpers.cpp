/*
 * Turns an object around a pivot by a fixed angle each frame, and announces camera targets through
 * an event.
 */
#include "game/core/camera/camera_helpers.h"

#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void CameraGeneralViewRotation::OnUpdate() {
  if (!_virtualCamera || !_pivotRotate) return;
  Object& object = GetObject();
  const Vec3 pivot = _pivotRotate->Position();
  const Quat turn = AngleAxis(_speedRotate, kUp);
  // Normalized because the rotation is multiplied every frame, and rounding errors would otherwise
  // build up in it.
  object.SetPose(pivot + turn * (object.Position() - pivot), glm::normalize(turn * object.Rotation()));
}

void CameraTarget::Init() {
  EventManager::EmitEvent(events::kInitCameraTarget, this);
}

void CameraTarget::OnEnable() {
  if (_initOnEnable) Init();
}

}  // namespace game
