/*
 * Evaluates the scene's curve at the screen's height over width and keeps the result in one shared
 * slot, where FOV reads it without a component.
 */
#include "game/core/camera/camera_adaptive_fov.h"

#include "engine/core/runtime.h"

namespace game {

using namespace engine;

namespace {

struct AdaptedFieldOfView {
  float degrees = 60;
};

}  // namespace

float CameraAdaptiveFOV::FOV() {
  return Slot<AdaptedFieldOfView>().degrees;
}

float CameraAdaptiveFOV::GetFOV() const {
  return _curve(1 / Runtime::Current().ScreenAspect());
}

void CameraAdaptiveFOV::OnCreate() {
  Slot<AdaptedFieldOfView>().degrees = GetFOV();
}

}  // namespace game
