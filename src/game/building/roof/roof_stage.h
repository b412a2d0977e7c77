#pragma once

#include <vector>

#include "game/building/framework/build_phase_cursor.h"
#include "game/building/roof/plane_roof.h"

namespace game {

/// Ends when all its sheets are in. It starts no cursor: nest it in a `HouseRoofHandler`.
class RoofStage : public BuildPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<PlaneRoof>> _planes;

  void Init(CompleteCallback callback) override;

 private:
  void OnCreate() override;
  void OnSheetIn();

  bool _isEnding = false;
};

/// Runs the roof tool's cursor for its child stages. Its object stays inactive until it starts, since a closing popup
/// starts the cursor of every host that is awake.
class HouseRoofHandler : public BuildPhaseCursor {
 public:
  void Init(CompleteCallback callback) override;

  void LockBuilding() { _cursor->StopHandler(); }
  void UnlockMovement() { _cursor->StartHandler(); }

 protected:
  void EndPhase(BuildPhase* completed, bool sendEvents) override;

 private:
  void OnEnable() override;

  FocusWatch _focus;
};

}  // namespace game
