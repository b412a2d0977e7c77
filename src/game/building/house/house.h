#pragma once

#include <vector>

#include "game/building/framework/build_phase.h"

namespace game {

class TimerBuilding;

/// The points and times of one building stage.
class HouseStage : public engine::Component {
 public:
  using Point = engine::Ref<engine::Object>;

  // Set by the scene.
  Point _pointCameraThrowSolution;
  Point _pointCameraSmear;
  Point _pointCameraBrickPutt;
  Point _pointCameraTookBrick;
  Point _targetMovePuttKnife;
  Point _targetMovePuttKnifeAfterThrowOFF;
  float _timeAnimationPuffKnife = 0;
  Point _pointStartMoveBrick;
  Point _pointTargetMovebrick;
  float _timeAnimationBrick = 0;
  std::vector<engine::Ref<engine::Object>> _refBrickComplete;

  Point PointCameraThrowSolution() const { return _pointCameraThrowSolution; }
  Point PointCameraSmear() const { return _pointCameraSmear; }
  Point PointCameraBrickPutt() const { return _pointCameraBrickPutt; }
  Point PointCameraTookBrick() const { return _pointCameraTookBrick; }
  Point TargetMovePuttKnife() const { return _targetMovePuttKnife; }
  Point TargetMovePuttKnifeAfterThrowOFF() const { return _targetMovePuttKnifeAfterThrowOFF; }
  float TimeAnimationPuffKnife() const { return _timeAnimationPuffKnife; }
  Point PointStartMoveBrick() const { return _pointStartMoveBrick; }
  Point PointTargetMovebrick() const { return _pointTargetMovebrick; }
  float TimeAnimationBrick() const { return _timeAnimationBrick; }
  const std::vector<engine::Ref<engine::Object>>& RefBrickComplete() const { return _refBrickComplete; }
};

/// The body of a house. While it is active it answers the developer's keys: S skips the trowel's smearing, and B
/// raises the rows of a `HouseAnimation` on the same object.
class House : public BuildPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<HouseStage>> _stages;
  engine::Ref<HouseStage> _currentStages;

  void Init(CompleteCallback callback) override;
  /// Whether the current stage is the last.
  bool PlayEndAnimationComplete() const;
  /// Ends under the thumbs-up.
  void InitNextStage();
  /// Hides the stages from the stored next one on.
  void DisabelStagesAfterToBuild() const;
  /// Shows every object and renderer of the house.
  void EnableHouse() const;
  /// The clock of the building time, running from `Init`; none before it or without one on the object.
  engine::Ref<TimerBuilding> Timer() const { return _timer; }

 private:
  void OnUpdate() override;

  engine::Ref<TimerBuilding> _timer;
};

// Marks without behaviour.
class Finish : public engine::Component {};
class CameraSettingUtility : public engine::Component {};
class HouseUtility : public engine::Component {};
class BowlPhase : public engine::Component {};

struct DataHouseBigFurniture {
  engine::Ref<engine::Object> window;
  engine::Ref<engine::Object> door;
};

}  // namespace game
