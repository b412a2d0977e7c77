#pragma once

#include <cstdint>
#include <string>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"
#include "game/ui/choice/item_select.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EventData;
class Shovel;
class Tree;
class TriggerDetectorPiece;
class WaterCan;

/// Plants one tree: dig the hole, choose the tree, tap it down and water it until it has grown. The scene starts the
/// cursor that carries the tools; the phase only watches its zones.
class TileTree : public BuildPhase {
 public:
  enum class TypeStage : std::uint8_t { DIG_LAWN, SELECT, TREE_DOWN, TREE_GROW, DONE };

  // Set by the scene.
  DataSelect _dataSelect;
  std::string _idSave;
  float _speedProgress = 1;         ///< Of the seedling's weight of 100, what a physics step of watering takes off.
  float _speedProgressDig = 33.4F;  ///< Of the hole's weight of 100, what a dig adds.
  engine::Ref<Shovel> _shovel;
  engine::Ref<WaterCan> _waterCan;
  engine::Ref<Tree> _tree;
  engine::Ref<TriggerDetectorPiece> _treeTrigger;
  engine::Ref<TriggerDetectorPiece> _lawnTrigger;
  engine::Ref<TriggerDetectorPiece> _hillTrigger;
  engine::Ref<engine::MeshRenderer> _lawnSkinn;  ///< Blend shape 0 is the open hole.
  engine::Ref<engine::MeshRenderer> _hillSkinn;  ///< Blend shape 0 is the heap of soil.
  engine::Ref<engine::Object> _shovelRender;
  engine::Ref<engine::Object> _waterCanRender;
  engine::Ref<engine::Object> _ui;  ///< Shows where to dig.

  void Init(CompleteCallback callback) override;
  /// `DONE` ends the phase.
  void SetStage(TypeStage stage);
  void NextStage();

  TypeStage Stage() const { return _stage; }
  /// 1 for the seedling, 0 for the grown tree.
  float TreeProgress() const;
  float LawnProgress() const;
  float HillProgress() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetWeights(float tree, float lawn, float hill) const;
  void Dig();
  void AddProgressLawn();
  void OnSelected(const EventData& item);
  void Water();
  void OnLeftTree() const;

  TypeStage _stage = TypeStage::DIG_LAWN;
  FocusWatch _controlDisabled;
};

}  // namespace game
