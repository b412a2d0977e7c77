#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Keeps its object across scene changes.
class DontDestroy : public engine::Component {
  void OnCreate() override;
};

class CameraTargetFrameRate : public engine::Component {
 public:
  // Set by the scene.
  int TARGET_FRAME_RATE = engine::kFramesPerSecond;

 private:
  void OnCreate() override;
};

/// Keeps its object's forward axis on the camera that was the main one when it was enabled.
class LookAtMainCamera : public engine::Component {
  void OnEnable() override;
  void OnUpdate() override;

  engine::Ref<engine::Object> _gameCamera;
};

/// Gives its object's mesh one of several materials when it starts.
class RandomizeMaterial : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::MaterialPtr> materials;  ///< At least one.

  engine::MaterialPtr SetRandomMaterisl();

 private:
  void OnStart() override { SetRandomMaterisl(); }
};

// Marks for whoever builds a scene. They do nothing in the running game.

class DoSomething : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _objectsRoot;
};

class ShowNormals : public engine::Component {
  void OnStart() override;

  engine::Ref<engine::MeshRenderer> _mesh;
};

class FloatListener : public engine::Component {};

class TempSave : public engine::Component {};

}  // namespace game
