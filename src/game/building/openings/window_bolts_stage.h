#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"

namespace game {

class ObjectTranslate;
class ScrewView;

/// A window slides into its hole, and its bolts turn one after another while a finger is down anywhere.
class WindowBoltsStage : public BuildPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<ScrewView>> _bolts;    ///< In turning order.
  engine::Ref<ObjectTranslate> _windowPosition;  ///< With one entry.
  std::string _mechanicFieldName;                ///< The cursor speed that gives the seconds a bolt takes.

  /// None before the phase has started.
  engine::Ref<ScrewView> CurrentBolt() const { return _currentBolt; }

  void Init(CompleteCallback callback) override;

 protected:
  void EndPhase(BuildPhase* completed, bool sendEvents) override;

 private:
  void OnUpdate() override;
  void OnDisable() override { _focus.Stop(); }

  void OnGotMoveWindow();
  void HandleScrewTap();
  void LetGo();

  std::size_t _currentBoltIndex = 0;
  engine::Ref<ScrewView> _currentBolt;
  bool _isStartScrew = false;
  float _boltDuration = 0;
  FocusWatch _focus;
};

}  // namespace game
