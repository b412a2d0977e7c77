/*
 * Runs the planting of one tree as a chain of stages, with progress held in the blend shape
 * weights of tree, hole and heap rather than in counters. Shovel callbacks open the hole until the
 * choice menu is called up, and the choice event swaps the tree's model. The tree's own tap then
 * calls NextStage on arrival, and watering takes the weights down to 0. SetStage is the one place
 * that changes the stage, and it puts props, colliders and weights in the state that stage needs.
 */
#include "game/building/yard/tile_tree.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/building/yard/planting_tools.h"
#include "game/building/yard/tree.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"

namespace game {

using namespace engine;

// Hole and heap share the seedling's scale, so one weight from 0 to 100 can drive all three
// shapes.
constexpr float kFull = Tree::kSeedlingWeight;

void TileTree::OnEnable() {
  EventManager::StartListening(events::kSelectedTree, *this, &TileTree::OnSelected);
  _controlDisabled.Start();
}

void TileTree::OnDisable() {
  EventManager::StopListening(*this);
  _controlDisabled.Stop();
}

// The base class gets the callback last, once the stage is reset and the zones are wired. The
// hill's zone is set up without handlers.
void TileTree::Init(CompleteCallback callback) {
  SetStage(TypeStage::DIG_LAWN);
  _treeTrigger->Init({}, {*this, &TileTree::Water}, {*this, &TileTree::OnLeftTree});
  _lawnTrigger->Init({}, {*this, &TileTree::Dig}, {});
  _hillTrigger->Init({}, {}, {});
  BuildPhase::Init(std::move(callback));
}

void TileTree::SetStage(TypeStage stage) {
  _stage = stage;
  _ui->SetActive(stage == TypeStage::DIG_LAWN);
  switch (stage) {
    case TypeStage::DIG_LAWN:
      _shovelRender->SetActive(true);
      _waterCanRender->SetActive(false);
      _tree->GetObject().SetActive(false);
      _tree->ColliderEnable(false);
      SetWeights(kFull, 0, 0);
      break;
    case TypeStage::SELECT:
      // The shovel is switched off only when its tween completes, since hiding it at once would
      // cut the animation short.
      PopOut(*_shovelRender).OnComplete(*this, [this] { _shovelRender->SetActive(false); });
      _waterCanRender->SetActive(false);
      _tree->GetObject().SetActive(true);
      _tree->GetObject().SetLocalScale(kZero);
      PopIn(_tree->GetObject());
      SetWeights(kFull, kFull, kFull);
      break;
    case TypeStage::TREE_DOWN:
      _tree->ColliderEnable(true);
      SetWeights(kFull, kFull, kFull);
      break;
    case TypeStage::TREE_GROW:
      _waterCanRender->SetActive(true);
      PopIn(*_waterCanRender);
      _shovelRender->SetActive(false);
      // The heap goes at once while the hole stays open; Water then closes the hole in step with
      // the tree.
      SetWeights(kFull, kFull, 0);
      break;
    case TypeStage::DONE:
      PopOut(*_waterCanRender);
      // Water ignores a held pointer after TREE_GROW, so the stream has to be shut off here.
      _waterCan->DisableWaterfall();
      SetWeights(0, 0, 0);
      Finish();
      break;
  }
}

// Relies on the enumerators standing in playing order. At DONE it does nothing, so Finish is not
// called again this way.
void TileTree::NextStage() {
  if (_stage < TypeStage::DONE) SetStage(static_cast<TypeStage>(static_cast<int>(_stage) + 1));
}

float TileTree::TreeProgress() const {
  return _tree->SkinMashRend().BlendShapeWeight(0) / kFull;
}

float TileTree::LawnProgress() const {
  return _lawnSkinn->BlendShapeWeight(0) / kFull;
}

float TileTree::HillProgress() const {
  return _hillSkinn->BlendShapeWeight(0) / kFull;
}

void TileTree::SetWeights(float tree, float lawn, float hill) const {
  _tree->SkinMashRend().SetBlendShapeWeight(0, tree);
  _lawnSkinn->SetBlendShapeWeight(0, lawn);
  _hillSkinn->SetBlendShapeWeight(0, hill);
}

void TileTree::Dig() {
  if (_controlDisabled.IsPaused() || _stage != TypeStage::DIG_LAWN || !Input().PointerHeld()) return;
  _shovel->RunDigAnimation({*this, &TileTree::AddProgressLawn});
  // The marker goes with the first dig, although the stage stays DIG_LAWN until the hole is open.
  _ui->SetActive(false);
}

// With the default step of 33.4 the weight runs 33.4, 66.8, 100.2, so the third dig opens the
// hole. A step of 33.3 would reach only 99.9 and need a fourth.
void TileTree::AddProgressLawn() {
  const float dug = _lawnSkinn->BlendShapeWeight(0) + _speedProgressDig;
  SetWeights(kFull, dug, dug);
  if (LawnProgress() < 1) return;
  _tree->ColliderEnable(false);
  EventManager::EmitEvent(events::kShowSelectMenu, _dataSelect);
  SetStage(TypeStage::SELECT);
}

void TileTree::OnSelected(const EventData& item) {
  const auto look = item.As<ItemSelectObject>();
  if (_stage != TypeStage::SELECT || !look) return;
  // The model is swapped before the stage changes, because SetStage writes its weights to the
  // renderer the tree holds at that moment.
  _tree->SelectTree(look->PrefObject());
  SetStage(TypeStage::TREE_DOWN);
  SaveLook(GetObject(), _idSave, look->PrefObject());
}

void TileTree::Water() {
  if (_controlDisabled.IsPaused()) return;
  if (!Input().PointerHeld()) {
    _waterCan->DisableWaterfall();
  } else if (_stage == TypeStage::TREE_GROW) {
    _waterCan->EnableWaterfall();
    // Clamped so that an uneven step still ends on 0: at 30 a step the weight runs 100, 70, 40,
    // 10, 0.
    const float young = std::max(0.0F, _tree->SkinMashRend().BlendShapeWeight(0) - _speedProgress);
    SetWeights(young, young, 0);
    if (TreeProgress() <= 0) SetStage(TypeStage::DONE);
  }
}

void TileTree::OnLeftTree() const {
  if (_stage == TypeStage::TREE_GROW) _waterCan->DisableWaterfall();
}

}  // namespace game
