#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace game {

class TileArea;

/// Marks the collider that lays tiles.
class FloorCursor : public engine::Component {};

/// One place of a tiled area: a ghost until the cursor touches it, and then a tile that spins into place.
class FloorTile : public engine::Component {
 public:
  // Set by the scene.
  bool _rotateForAnimation = true;
  float _timeAnimation = 1;
  engine::Ref<engine::Object> _render;  ///< The real tile; the first child.
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::MeshRenderer> _shadow;  ///< The ghost.

  bool Complete() const { return _complete; }
  engine::Ref<engine::Collider> Collider() const { return _collider; }

  /// Looks laid, without counting as laid.
  void SetComplete();
  /// Waits for the cursor.
  void ShowShadows();
  /// Pops in by itself, unless the player has touched it already.
  void CompleteTileImmediately();
  static void Vibrate();

  // Authoring.
  /// Makes the ghost from the first child and hides that child.
  void InitShadow(engine::MaterialPtr material);
  /// Removes the ghost and shows the first child again.
  void CleareInit();
  /// Removes the ghost of a tile that has a real one.
  void PullRender();
  void ResetChildTransform();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnCreate() override;
  void FlyInFrom(engine::Vec3 cursor);
  void OnLaid();
  void ShowGhost(bool shown);
  void RemoveGhost();

  engine::Ref<TileArea> _host;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _interactionStarted = false;
  bool _complete = false;
};

}  // namespace game
