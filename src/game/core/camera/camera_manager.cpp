/*
 * Decides which virtual camera the main view uses. SetCamera hands over by priority, lowering the
 * old camera to 0 and raising the new one to 2. A map rig registers itself through SetMapRig, and
 * later map calls are passed on to it. Scene events switch the whole object off and on around
 * farming scenes.
 */
#include "game/core/camera/camera_manager.h"

#include <cstddef>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_general_view_drag.h"
#include "game/core/events/event_manager.h"

namespace game {

using engine::CameraBrain;
using engine::Ref;
using engine::SceneInfo;
using engine::Scenes;
using engine::Slot;

namespace {

constexpr int kActivePriority = 2;
constexpr std::size_t kHistoryLength = 256;

}  // namespace

void CameraManager::OnStart() {
  // A camera set by the scene has not been through SetCamera, so it gets its field of view here.
  if (_virtualCameraActive) _virtualCameraActive->_lens.fieldOfView = CameraAdaptiveFOV::FOV();
  EventManager::StartListening(events::kLevelCompleted, *this, &CameraManager::PauseCamera);
  Slot<Scenes>().Loaded.Add(*this, &CameraManager::OnSceneLoaded);
  Slot<Scenes>().Unloaded.Add(*this, &CameraManager::OnSceneUnloaded);
}

void CameraManager::OnDestroy() {
  EventManager::StopListening(*this);
  Slot<Scenes>().Loaded.RemoveAll(*this);
  Slot<Scenes>().Unloaded.RemoveAll(*this);
}

void CameraManager::OnSceneLoaded(const SceneInfo& scene) {
  if (scene.buildIndex >= FarmingSceneId) GetObject().SetActive(false);
}

void CameraManager::OnSceneUnloaded(const SceneInfo& scene) {
  // This event has to arrive while the object is switched off, so the listeners must stay until
  // OnDestroy.
  if (scene.buildIndex >= FarmingSceneId) GetObject().SetActive(true);
}

void CameraManager::SetCamera(Ref<engine::VirtualCamera> camera) {
  if (!camera) return;
  // Lowered before the new priority is raised, so passing the camera that is already active still
  // leaves it at 2.
  if (_virtualCameraActive) _virtualCameraActive->_priority = 0;
  _history.push_back(_virtualCameraActive);
  if (_history.size() > kHistoryLength) _history.pop_front();
  camera->_priority = kActivePriority;
  camera->_lens.fieldOfView = CameraAdaptiveFOV::FOV();
  _virtualCameraActive = camera;
}

void CameraManager::PauseCamera() {
  _cinemachineBrain->_updateMode = CameraBrain::UpdateMode::kManual;
}

void CameraManager::UnpauseCamera() {
  _cinemachineBrain->_updateMode = CameraBrain::UpdateMode::kSmart;
}

void CameraManager::SetMapRig(game::CameraGeneralViewDrag& rig) {
  _cameraGeneralViewDrag = rig;
  SetMapInitPosition();
  // The end of a level pauses the brain, and a newly loaded map would otherwise stand still.
  UnpauseCamera();
  // Without the cut the view would blend from the previous camera to the map.
  _cinemachineBrain->Cut();
}

void CameraManager::SetMapInitPosition() {
  if (!_cameraGeneralViewDrag) return;
  SetCamera(_cameraGeneralViewDrag->Camera());
  _cameraGeneralViewDrag->SetInitPosition();
}

void CameraManager::StartMapCursor() {
  // Starts the cursor alone, without the map announcement that the rig's own StartHandler can
  // make.
  if (_cameraGeneralViewDrag) _cameraGeneralViewDrag->Cursor()->StartHandler();
}

void CameraManager::FocusLand(int index) {
  if (_cameraGeneralViewDrag) _cameraGeneralViewDrag->FocusLand(index);
}

void CameraManager::ZoomIn() {
  if (_cameraGeneralViewDrag) _cameraGeneralViewDrag->ZoomIn();
}

void CameraManager::ZoomOut() {
  if (_cameraGeneralViewDrag) _cameraGeneralViewDrag->ZoomOut();
}

}  // namespace game
