#pragma once

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"
#include "game/farming/steps/farming_phase.h"

namespace game {

class Collect;
class DropPlace;

/// The sawmill or the kiln: makes a product of each item that reaches its input, until it has made enough to fill the
/// pile. Its object must be active before the first item arrives.
class ProcessingMachine : public FarmingPhase {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _finishLogPoint;  ///< Where a raw item disappears.
  engine::Ref<engine::Object> _boardStartPoint;
  engine::Ref<engine::Object> _boardFinishPoint;
  engine::Ref<DropPlace> _dropPlace;
  engine::ObjectTemplate _resourcesPrefab;  ///< Of a `Board`.
  engine::Ref<Collect> _collect;

  /// When the last product is made.
  engine::Signal<> OnDropComplete;

  /// Gives the products this mesh.
  void InitPrefab(engine::MeshPtr meshPrefab) { _productMesh = std::move(meshPrefab); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartProcessing(engine::Object& item);
  void CreateBoard();

  engine::MeshPtr _productMesh;
  int _countBoards = 0;
  engine::Ref<engine::AudioSource> _audioSource;
};

/// Spins about its own x axis for ever.
class Saw : public engine::Component {
  void OnCreate() override;
};

}  // namespace game
