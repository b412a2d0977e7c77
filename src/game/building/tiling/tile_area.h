#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase_cursor.h"
#include "game/ui/choice/item_select.h"

namespace game {

class EventData;
class FloorTile;

/// A sidewalk or a floor, laid tile by tile in a chosen look. Its first child holds the tiles. Once the remotely set
/// share is laid, the rest pop in by themselves.
class TileArea : public BuildPhaseCursor {
 public:
  static constexpr int END_PHASE_DELAY = 600;  ///< Milliseconds.

  // Set by the scene.
  DataSelect _dataAssets;  ///< Its selection id is also the event on which the choice arrives.
  engine::MaterialPtr _materialShadow;
  engine::Ref<Tutor> _tutor;
  std::string _playerPrefsKey;                 ///< The save id of the chosen look.
  std::vector<engine::Ref<FloorTile>> _tiles;  ///< When empty, those below it.

  void Init(CompleteCallback callback) override;
  void SetTutor(engine::Ref<Tutor> tutor) override { _selectedTutor = tutor; }
  /// Shows the ghosts and brings the cursor.
  void EnableSideWalk();
  /// Called by a tile that has landed.
  void CheckComplete();
  void DeactivateTutor();

  // Authoring.
  void InitShadow();
  void CleareInit();

 private:
  void OnCreate() override;
  void OnDisable() override { _focus.Stop(); }

  const std::vector<engine::Ref<FloorTile>>& Tiles();
  void OnSelect(const EventData& item);
  engine::Task BringCursor();
  engine::Task CompleteTheRest();
  engine::Task PutCursorAway();

  engine::Ref<Tutor> _selectedTutor;
  FocusWatch _focus;
  bool _isStarted = false;  ///< The rest is popping in.
  bool _endAnimationStarted = false;
};

}  // namespace game
