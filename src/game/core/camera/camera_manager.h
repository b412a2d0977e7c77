#pragma once

#include <deque>

#include "game/core/util/singleton.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
struct SceneInfo;
}  // namespace engine

namespace game {

class CameraGeneralViewDrag;

/// The owner of the main camera, kept for the whole run. It is switched off during a farming scene, which has its own.
class CameraManager : public SingletonPersistent<CameraManager> {
 public:
  static constexpr int FarmingSceneId = 2;

  // Set by the scene.
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Camera> _guiCamera;
  engine::Ref<engine::VirtualCamera> _virtualCameraActive;
  engine::Ref<engine::CameraBrain> _cinemachineBrain;

  engine::Ref<engine::Camera> Camera() const { return _camera; }
  engine::Ref<engine::Camera> GUICamera() const { return _guiCamera; }
  engine::Ref<engine::VirtualCamera> VirtualCamera() const { return _virtualCameraActive; }
  /// None outside the game scene.
  engine::Ref<game::CameraGeneralViewDrag> CameraGeneralViewDrag() const { return _cameraGeneralViewDrag; }

  /// Blends to `camera`, which is given the screen's field of view. None is ignored.
  void SetCamera(engine::Ref<engine::VirtualCamera> camera);
  /// The view stands still until it is unpaused. The end of a house pauses it.
  void PauseCamera();
  void UnpauseCamera();

  /// Takes the rig of a newly loaded map and cuts to it.
  void SetMapRig(game::CameraGeneralViewDrag& rig);
  // Each of these does nothing without a map rig.
  void SetMapInitPosition();
  void StartMapCursor();
  void FocusLand(int index);
  void ZoomIn();
  void ZoomOut();

 private:
  void OnStart() override;
  void OnDestroy() override;

  void OnSceneLoaded(const engine::SceneInfo& scene);
  void OnSceneUnloaded(const engine::SceneInfo& scene);

  engine::Ref<game::CameraGeneralViewDrag> _cameraGeneralViewDrag;
  std::deque<engine::Ref<engine::VirtualCamera>> _history;
};

}  // namespace game
