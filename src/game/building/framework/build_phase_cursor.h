#pragma once

#include "game/building/cursor/base_game_cursor.h"
#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"

namespace game {

/// A phase whose tool rides a game cursor.
class BuildPhaseCursor : public BuildPhase {
 public:
  // Set by the scene.
  engine::Ref<BaseGameCursor> _cursor;

  /// Ignores a missing cursor.
  void SetCursor(engine::Ref<BaseGameCursor> cursor);
  virtual void StopCursorHandler() { _cursor->StopHandler(); }

 protected:
  /// Has the phase's camera point, when there is one, keep the cursor in view.
  void FollowCursor();
  /// Has the phase's `InventoryItem`, when it has one, check the cost now and pay it at the end.
  void ArmCost();
  /// For `FocusWatch`: stop the cursor under a popup and start it again afterwards.
  FocusWatch::Handlers CursorFocusHandlers();
};

}  // namespace game
