#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/building/walls/brick.h"
#include "game/ui/choice/item_select.h"

namespace game {

class EventData;
class InventoryItem;

/// The lines of a wall that are laid by hand, with the trowel that is its first child phase. It stores no flag: the
/// drop that follows writes the one that they share, so a wall that was left unfinished is played again.
class WallStage : public BuildPhaseCursor {
 public:
  // Set by the scene.
  int _wallId = 1;  ///< 1 is the house's first wall.
  DataSelect _dataAssets;
  float _yOffsetController = 0;                       ///< The trowel's height above a line.
  Bricks _bricks;                                     ///< Replaced by the share of a `BricksProvider` beside it.
  engine::Ref<engine::MeshRenderer> _puttyBrickMesh;  ///< The brick that the trowel carries.

  /// The save id of a wall's look.
  static std::string LookSaveId(int wallId);
  /// The key that a wall's saver must have.
  static std::string SaverKey(int wallId);

  /// The step that every brick of the active line must reach before any goes on.
  TypeStateBrick CurrentState() const { return _currentState; }
  /// Empty for a wall without a hand-laid brick.
  Bricks CurrentLine() const;

  /// Called when the trowel arrives: settles the cost and the look, then opens the first line. It runs once.
  void InitAllBricks();
  /// Called by a brick after each of its steps.
  void CheckStateCurrentLineBricks(Brick& sender);
  void OnSelected(const EventData& item);
  void TrySaveComplete() override {}

  // Authoring.
  void PrepairAnimationBricks() const;
  void SetParentForBricks() const { SetParentOf(_bricks, GetObject()); }
  void OutParentForBricks() const { SetParentOf(EveryBrick(), *GetObject().Parent()); }
  void ForceEnableBricks() const;

 private:
  void OnCreate() override;

  Bricks EveryBrick() const;
  bool CanAffordBricks();
  void ChooseLook();
  void RequestMenu();
  void Wear(const ItemSelectBrick& item);
  /// An empty template leaves the bricks as they are.
  void Wear(const engine::ObjectTemplate& look, const engine::MaterialPtr& material = nullptr);
  /// Keeps the bricks' own look, and stores none.
  void SetDefaultBrick() { Wear(engine::ObjectTemplate()); }
  void OpenFirstLine();
  void OpenLine();
  void ActivateNextLine();
  void UpdateEventState() const;

  engine::Ref<engine::Object> _objectYController;  ///< The trowel.
  std::vector<Bricks> _layersBrick;
  std::size_t _activeIndex = 0;
  TypeStateBrick _currentState = TypeStateBrick::DISABLE;
  std::map<TypeStateBrick, Bricks> _dicBrcikStages;  ///< Which bricks of the line have reached each step.
  engine::Ref<InventoryItem> _itemInventory;
  bool _isInit = false;
};

}  // namespace game
