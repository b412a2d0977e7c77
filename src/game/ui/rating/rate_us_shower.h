#pragma once

#include "engine/scene/component.h"

namespace game {

class EventData;

/// Offers the rating popup after some finished phases, and again now and then. It counts from 0 with every scene.
class RateUsShower : public engine::Component {
 public:
  /// Phases that analytics does not know are not counted.
  void CountStage(const EventData& phase);
  /// Does nothing after a vote or a restart.
  static void ShowPopup();
  void SetPhaseCount(int count) { _stageCount = count; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int _stageCount = 0;
  int _startPhase = 2;
  int _eachPhase = 20;
  bool _shownFirstTime = false;
};

}  // namespace game
