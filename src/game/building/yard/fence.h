#pragma once

#include <vector>

#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace game {

class EventData;

/// One piece of a fence: a ghost until the tool touches it. Its first child is the real model, and another child holds
/// its collider, on the tool's layer.
class Fence : public engine::Component {
 public:
  // Set by the scene.
  float _timeAnimation = 0.3F;
  engine::Ref<engine::Object> _shadow;  ///< This and the next are set by `CreateShadow`.
  engine::Ref<engine::Object> _render;
  int _layer = engine::kFenceLayer;  ///< Has no effect.

  bool Complete() const { return _complete; }
  void Init();
  /// Grows into place, and then tells the bus.
  void RunCompleteAnimation();

  // Authoring.
  void CreateShadow(const engine::MaterialPtr& material);
  void DeleteShadow();

 private:
  bool _complete = false;
};

/// A run of the pieces below it, which tells the bus when they all stand. Without pieces it never does.
class FenceComposite : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _parent;  ///< For `PullRenderer`.

  bool Complete() const { return _selfComplete; }
  void Init();

  // Authoring.
  /// Hands the finished models to `_parent` and destroys all else, itself included. Does nothing without a parent.
  void PullRenderer();
  void LogComplete() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPieceComplete(const EventData& piece);

  std::vector<engine::Ref<Fence>> _fences;
  bool _selfComplete = false;
};

/// Raises each piece that its trigger touches.
class ToolFence : public engine::Component {
 public:
  static constexpr int Layer = engine::kFenceLayer;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnCreate() override;
  void PlayKnock();

  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<engine::Ref<engine::Collider>> _fences;  ///< The colliders of the pieces that it has raised.
  bool _isPlaying = false;
};

}  // namespace game
