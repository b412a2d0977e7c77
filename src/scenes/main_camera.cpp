#include "scenes/main_camera.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_manager.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kPhaseFieldOfView = 50;

}  // namespace

void DressAsMainCamera(Object& object) {
  // Flat, since a window changes its shape at any time: the camera widens its view as it must, frame by frame.
  object.Add<CameraAdaptiveFOV>()._curve = [](float /*heightOverWidth*/) { return kPhaseFieldOfView; };
  auto& manager = object.Add<CameraManager>();
  Object& camera = object.AddChild("Main camera");
  manager._camera = camera.Add<Camera>();
  manager._cinemachineBrain = camera.Add<CameraBrain>();
  manager._guiCamera = camera.AddChild("Interface camera").Add<Camera>();
  manager._guiCamera->_isMain = false;
}

}  // namespace scenes
