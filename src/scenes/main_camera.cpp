#include "scenes/main_camera.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_manager.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kFramedHeightOverWidth = 16.0F / 9;
constexpr float kPhaseFieldOfView = 50;

}  // namespace

float FitFieldOfView(float degrees, float heightOverWidth) {
  if (heightOverWidth <= kFramedHeightOverWidth) return degrees;
  return glm::degrees(2 * std::atan(std::tan(glm::radians(degrees) / 2) * heightOverWidth / kFramedHeightOverWidth));
}

void DressAsMainCamera(Object& object) {
  object.Add<CameraAdaptiveFOV>()._curve = [](float shape) { return FitFieldOfView(kPhaseFieldOfView, shape); };
  auto& manager = object.Add<CameraManager>();
  Object& camera = object.AddChild("Main camera");
  manager._camera = camera.Add<Camera>();
  manager._cinemachineBrain = camera.Add<CameraBrain>();
  manager._guiCamera = camera.AddChild("Interface camera").Add<Camera>();
  manager._guiCamera->_isMain = false;
}

}  // namespace scenes
