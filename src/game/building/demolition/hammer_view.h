#pragma once

#include "engine/core/signal.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"
#include "game/building/framework/focus_watch.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The sledge hammer: flies to a point, strikes it and returns. Its object has a rigid body and the model as its first
/// child.
class HammerView : public engine::Component {
 public:
  /// Degrees about z that the model turns from its rest to the pose in which it strikes.
  static constexpr float kStrikeTurn = -35;

  /// Raised with the point struck, 1.1 s after the swing began.
  engine::Signal<engine::Vec3> OnHammerBlow;

  /// Whether its phase lets it swing.
  bool Init() const { return _isInit; }
  void SetInit(bool isInit) { _isInit = isInit; }
  /// It may swing, is not swinging, and no popup is open.
  bool IsReady() const { return _isInit && !_endMove && !_movementLocked.IsPaused(); }

  /// Swings if it is ready.
  void ActivateMove(const engine::RayHit& hit);
  void MoveToPosition(engine::Vec3 point);
  /// From now on it returns to where it is now.
  void ResetInitPosition();

 private:
  void OnCreate() override;
  void OnEnable() override { _movementLocked.Start(); }
  /// A swing cut short strikes nothing, and the hammer waits at rest for the next.
  void OnDisable() override;

  engine::Task Swing(engine::Vec3 point);

  engine::Ref<engine::RigidBody> _hammerPosition;
  engine::Ref<engine::Object> _hammerView;
  engine::Vec3 _initPosition = engine::kZero;
  engine::Quat _restPose = engine::kNoRotation;  ///< The model's, when the swing began.
  engine::Routine _swing;
  bool _endMove = false;
  bool _isInit = false;
  FocusWatch _movementLocked;
};

}  // namespace game
