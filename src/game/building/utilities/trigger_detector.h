#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/building/utilities/trigger_feedback.h"

namespace engine {
class SphereCollider;
}

namespace game {

/// Marks the tool that uses up a detector's pieces. It sits on the tool's collider or above it.
class ISensorTool {
 public:
  virtual ~ISensorTool() = default;
};

/// A sphere trigger that passes its events on while it is enabled.
class TriggerDetectorPiece : public engine::Component {
 public:
  using Handler = engine::Callback<TriggerDetectorPiece&, engine::Collider&>;

  void Init(Handler enter, Handler stay, Handler exit);
  engine::SphereCollider& Collider() const;

  void OnTriggerEnter(engine::Collider& other) override { Pass(_enter, other); }
  void OnTriggerStay(engine::Collider& other) override { Pass(_stay, other); }
  void OnTriggerExit(engine::Collider& other) override { Pass(_exit, other); }

 private:
  void Pass(const Handler& handler, engine::Collider& other);

  Handler _enter;
  Handler _stay;
  Handler _exit;
};

/// Measures how much of a surface the tool has covered: it fills the box collider on its object with copies of its
/// first child, a piece, and counts those that were touched.
class TriggerDetector : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<AudioSourceComponent> _audioSourceComponent;

  /// `callback` runs for every piece that is used up.
  void Init(engine::Callback<TriggerDetector&> callback);
  void InitColliders();
  /// From 0 to 1.
  float NormalizeComplete() const;
  const std::vector<engine::Ref<TriggerDetectorPiece>>& Pieces() const { return _pieces; }

 private:
  void OnUpdate() override;
  void OnPieceEntered(TriggerDetectorPiece& piece, engine::Collider& other);

  std::vector<engine::Ref<TriggerDetectorPiece>> _pieces;
  int _currentDeactivatedColliders = 0;
  TriggerDetectorSound _sound;
  TriggerDetectorVibrator _vibrator;
  engine::Callback<TriggerDetector&> _callbackTriggerCollide;
};

/// Starts the detectors below it, and announces once that the roof is painted.
class TriggerDetectorComposite : public engine::Component {
 public:
  // Set by the scene.
  float _percentColliderComplete = 1;  ///< The share that is enough, from 0 to 1.

  /// The mean of its detectors.
  float NormalizeComplete() const;

 private:
  void OnStart() override;
  void CheckComplete();

  std::vector<engine::Ref<TriggerDetector>> _detectors;
  bool _didCompleteEvent = false;
};

}  // namespace game
