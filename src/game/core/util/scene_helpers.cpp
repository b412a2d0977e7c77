/*
 * Small scene components that mostly act once, when created, enabled or started; only the one that
 * faces the camera works every frame.
 */
#include "game/core/util/scene_helpers.h"

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void DontDestroy::OnCreate() {
  GetObject().KeepAcrossScenes();
}

void CameraTargetFrameRate::OnCreate() {
  // Read once, so changing the field later has no effect.
  Runtime::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
}

void LookAtMainCamera::OnEnable() {
  const Ref<Camera> camera = Camera::Main();
  _gameCamera = camera ? &camera->GetObject() : nullptr;
}

// While there is no main camera, the search repeats each frame and the object keeps its rotation.
void LookAtMainCamera::OnUpdate() {
  // The camera may wake after this object, or be replaced.
  if (!_gameCamera) OnEnable();
  if (_gameCamera) GetObject().LookAt(_gameCamera->Position());
}

MaterialPtr RandomizeMaterial::SetRandomMaterisl() {
  const int index = Random().Integer(0, static_cast<int>(materials.size()));
  // Throws on an empty list instead of reading outside it.
  MaterialPtr material = materials.at(static_cast<std::size_t>(index));
  GetObject().Get<MeshRenderer>().SetMaterial(material);
  return material;
}

void ShowNormals::OnStart() {
  _mesh = GetObject().Find<MeshRenderer>();
}

}  // namespace game
