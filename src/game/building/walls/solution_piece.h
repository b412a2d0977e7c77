#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

class AudioSourceComponent;

/// The blob of mortar in which a brick is bedded.
class SolutionPiece : public engine::Component {
 public:
  /// The trigger that it fires when it first shows, and the state that smears it.
  static constexpr std::string_view kStartTrigger = "Start";
  static constexpr std::string_view kSmearState = "LayerCement_Play";

  // Set by the scene.
  float _speedProgress = 1;  ///< The share of the smearing that one stroke does.
  engine::Ref<AudioSourceComponent> _audioSource;
  engine::Ref<engine::Animator> _anim;
  std::vector<engine::Ref<engine::Object>> _meshes;  ///< The blob's shapes, of which one shows.

  bool SmearComplete() const { return _progress >= 1; }
  /// One stroke of the trowel.
  void Smear();
  void DisableAllMeshes() const { engine::SetActive(_meshes, false); }
  void RandomMesh() const;

  // A sound does not start while another is playing.
  void PlaySmearingSound() const;
  void PlayPutSound() const;
  static void Vibrate();

 private:
  void OnCreate() override;
  bool IsSounding() const;

  float _progress = 0;
};

}  // namespace game
