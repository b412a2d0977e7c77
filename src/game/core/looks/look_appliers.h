#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_template.h"

namespace game {

class AudioSourceComponent;

/// Gives a renderer the mesh and material of the template's first one. A template without a renderer changes nothing.
void CopyLook(const engine::ObjectTemplate& look, engine::MeshRenderer& renderer);

/// On its first frame, puts the plot's stored template in place of the first model on or below its object.
class ConsumerLoad : public engine::Component {
 public:
  // Set by the scene.
  std::string _idSave;

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<engine::Object> _defaultSkin;
  engine::Ref<AudioSourceComponent> _audioSource;
};

/// Whenever it is enabled, gives tiles the plot's stored look.
class SideWalkConsumerLoad : public engine::Component {
 public:
  // Set by the scene.
  std::string _idSave;
  std::vector<engine::Ref<engine::MeshRenderer>> _meshes;

 private:
  void OnEnable() override;
};

/// Whenever it is enabled, gives bricks the plot's stored look; outside a plot, the look stored under the bare save id.
class WallConsumerLoad : public engine::Component {
 public:
  // Set by the scene.
  std::string _idSave;
  std::vector<engine::Ref<engine::MeshRenderer>> _meshes;

 private:
  void OnEnable() override;
};

}  // namespace game
