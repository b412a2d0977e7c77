/*
 * Leads a wall's hand-laid bricks through their steps, one line at a time, once the cost and the
 * look are settled. `OnCreate` sorts the bricks into lines, and `InitAllBricks` either hands over
 * to the inventory or chooses a look. `Wear`, reached directly or after the player's pick, opens
 * the first line. From then on the bricks drive the stage by reporting to
 * `CheckStateCurrentLineBricks`, which waits for the whole line before it moves on.
 * `_activeIndex`, `_currentState` and `_dicBrcikStages` all describe the active line and must
 * change together.
 */
#include "game/building/walls/wall_stage.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "game/building/framework/save_manager.h"
#include "game/building/walls/bricks_provider.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/building/walls/wall_animation_brick.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"
#include "game/core/looks/look_appliers.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/inventory/inventory_item.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/ui/choice/select_menu.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFirstWall = 1;

/// Kept from wall to wall.
struct LatestPick {
  Ref<ItemSelectBrick> itemBrick;
};

}  // namespace

std::string WallStage::LookSaveId(int wallId) {
  return fmt::format("WALL_BRICK_{0}", wallId);
}

// Counts from zero, unlike `LookSaveId`: wall 1 has the key "WALL_0" but the look id
// "WALL_BRICK_1". Both are save keys, so changing either format loses what players have stored.
std::string WallStage::SaverKey(int wallId) {
  return fmt::format("WALL_{0}", wallId - 1);
}

void WallStage::OnCreate() {
  const Object& object = GetObject();
  // The slot outlives a single wall, so the first wall empties it; otherwise an earlier pick could
  // dress the later walls here.
  if (_wallId == kFirstWall) Slot<LatestPick>() = {};
  _itemInventory = object.Find<InventoryItem>();
  // A wall whose key is saved returns before any line is formed. `_layersBrick` then stays empty,
  // and `OpenFirstLine` would end the phase directly.
  if (const auto land = object.FindInParents<Land>(); land && SaveManager::HasKey(land->ID() + SaverKey(_wallId))) {
    return;
  }
  if (const auto provider = object.Find<BricksProvider>()) {
    provider->SplitBricks();
    _bricks = provider->ManuallyPlacedBricks();
  }
  if (const auto trowel = object.FindInChildren<PuttiKnifeJobBricks>(Search::kIncludeInactive)) {
    _objectYController = trowel->GetObject();
  }
  _layersBrick = FiltrationBricks(_bricks);
  for (const auto& brick : _bricks) brick->SetState(TypeStateBrick::DISABLE);
}

// Returns a copy. The check matters because `_activeIndex` is 0 even when there is no line to
// index.
Bricks WallStage::CurrentLine() const {
  return _layersBrick.empty() ? Bricks() : _layersBrick[_activeIndex];
}

Bricks WallStage::EveryBrick() const {
  return GetObject().FindAllInChildren<Brick>(Search::kIncludeInactive);
}

void WallStage::InitAllBricks() {
  // The flag is set before the completion test, so a second call returns whichever way the first
  // one went.
  if (std::exchange(_isInit, true) || IsCompleted()) return;
  if (CanAffordBricks()) {
    ChooseLook();
    return;
  }
  // This wall has no look yet, and will most likely wear the first one's.
  if (const auto worn = LoadLook(GetObject(), LookSaveId(kFirstWall))) CopyLook(worn, *_puttyBrickMesh);
  if (const auto blocks = FarmingBlocksManager::Instance()) blocks->SetBlockMesh(_puttyBrickMesh->SharedMesh());
  _itemInventory->Init(*this);
}

bool WallStage::CanAffordBricks() {
  const auto inventory = InventoryManager::Instance();
  if (!inventory || !inventory->FarmingEnabled()) return true;
  platform::LogInfo("farming");
  return !_itemInventory || _itemInventory->CheckHaveResources(*this);
}

void WallStage::ChooseLook() {
  const auto menu = SelectMenu::Instance();
  // Without a menu, or when it is not set to a lone wall, the wall's own stored look comes first,
  // then the menu if enabled, then the bricks' own look. For a lone wall, wall 1 asks the player
  // and later walls wear the latest pick; with none, wall 3 falls back to "WALL_BRICK_1".
  if (!menu || !menu->IsAloneWall()) {
    if (const ObjectTemplate stored = LoadLook(GetObject(), LookSaveId(_wallId))) {
      Wear(stored);
    } else if (menu && menu->IsEnable()) {
      RequestMenu();
    } else {
      SetDefaultBrick();
    }
  } else if (_wallId == kFirstWall) {
    RequestMenu();
    platform::LogInfo("select");
  } else if (const auto picked = Slot<LatestPick>().itemBrick) {
    Wear(*picked);
  } else {
    Wear(LoadLook(GetObject(), LookSaveId(kFirstWall)));
  }
}

void WallStage::RequestMenu() {
  EventManager::StartListening(events::kSelectedWallBrick, *this, &WallStage::OnSelected);
  EventManager::EmitEvent(events::kShowSelectMenu, _dataAssets);
}

void WallStage::OnSelected(const EventData& item) {
  const auto picked = item.As<ItemSelectBrick>();
  // A payload of another type is ignored and the listener stays, so the wall keeps waiting for a
  // brick.
  if (!picked) return;
  EventManager::StopListening(events::kSelectedWallBrick, *this, &WallStage::OnSelected);
  Slot<LatestPick>().itemBrick = picked;
  Wear(*picked);
}

void WallStage::Wear(const ItemSelectBrick& item) {
  Wear(item.PrefBrick(), item.Material());
}

void WallStage::Wear(const ObjectTemplate& look, const MaterialPtr& material) {
  // An empty look skips both the dressing and the saving, but the line below still opens the wall,
  // so play never hangs on a missing look.
  if (look) {
    const auto dress = [&](MeshRenderer& model) {
      CopyLook(look, model);
      if (material) model.SetMaterial(material);
    };
    for (const auto& brick : EveryBrick()) dress(brick->Model());
    dress(*_puttyBrickMesh);
    SaveLook(GetObject(), LookSaveId(_wallId), look);
  }
  OpenFirstLine();
}

void WallStage::OpenFirstLine() {
  // Goes to all bricks below the wall, not just the hand-laid ones, and must come before
  // `OpenLine` puts the first line to work.
  for (const auto& brick : EveryBrick()) brick->Init(*this);
  if (_layersBrick.empty()) {
    EndPhase(this, true);
  } else {
    OpenLine();
  }
}

void WallStage::OpenLine() {
  _currentState = TypeStateBrick::UI;
  for (const auto& brick : CurrentLine()) brick->SetState(TypeStateBrick::UI);
}

void WallStage::CheckStateCurrentLineBricks(Brick& sender) {
  if (IsCompleted()) return;
  Bricks& arrived = _dicBrcikStages[sender.CurrentState()];
  // A brick that reports the same step twice counts once; otherwise it could stand in for a
  // neighbour that is not there yet.
  if (std::ranges::find(arrived, &sender, &Ref<Brick>::Get) != arrived.end()) return;
  arrived.emplace_back(sender);
  // In a line of four, the first three arrivals are just noted, and the fourth moves the whole
  // line on by one step.
  if (arrived.size() != CurrentLine().size()) return;

  _currentState = StepAfter(_currentState);
  UpdateEventState();
  if (_currentState != TypeStateBrick::BRICK_COMPLETE) return;
  // The lists must be emptied between lines. Four bricks left over from one line would become five
  // with the next line's first arrival, and the count would never equal four again.
  _dicBrcikStages.clear();
  ActivateNextLine();
}

void WallStage::ActivateNextLine() {
  // With three lines, index 2 is the last, and finishing it ends the phase instead of moving on.
  if (_activeIndex + 1 >= _layersBrick.size()) {
    EndPhase(this, true);
    return;
  }
  ++_activeIndex;
  OpenLine();
  // `OpenLine` has set the state to `UI`, so this announces the new line, after the completion
  // event of the old one. The first line opens without it.
  UpdateEventState();
  if (!_objectYController) return;
  // The height follows the line's first brick: at y 0.6 with an offset of 0.3 the trowel goes to
  // 0.9.
  MoveAxisTo(*_objectYController, Axis::kY, CurrentLine().front()->GetObject().Position().y + _yOffsetController, 0);
}

void WallStage::UpdateEventState() const {
  switch (_currentState) {
    case TypeStateBrick::UI: EventManager::EmitEvent(events::kCompleteUiAllBrick); break;
    case TypeStateBrick::SOLUTION: EventManager::EmitEvent(events::kCompleteSolutionAllPlaneBrick); break;
    case TypeStateBrick::SMEAR: EventManager::EmitEvent(events::kCompleteInStageAllSmearSolution); break;
    case TypeStateBrick::BRICK_FLY: EventManager::EmitEvent(events::kBrickInStageAllPutt); break;
    case TypeStateBrick::BRICK_COMPLETE: EventManager::EmitEvent(events::kBrickInStageAllTookAligned); break;
    case TypeStateBrick::DISABLE:
    case TypeStateBrick::BRICK_PUTT: break;
  }
}

void WallStage::PrepairAnimationBricks() const {
  if (const auto drop = GetObject().Find<WallAnimationBrick>()) drop->PrepairBricksToAnimation();
}

void WallStage::ForceEnableBricks() const {
  for (const auto& brick : EveryBrick()) brick->GetObject().Child(0).SetActive(true);
}

}  // namespace game
