/*
 * Leads a tiled area from the choice of a look to the end of its phase. Init either asks the
 * select menu for a look or goes straight to EnableSideWalk, which shows the ghosts and brings the
 * cursor. Landing tiles call CheckComplete, which puts the cursor away when all are laid, or pops
 * in the rest once the stored percentage is reached. Two flags keep these overlapping coroutines
 * from ending the phase twice.
 */
#include "game/building/tiling/tile_area.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/core/runtime.h"
#include "game/building/hints/tutor.h"
#include "game/building/tiling/floor_tile.h"
#include "game/core/looks/land.h"
#include "game/core/looks/look_appliers.h"
#include "game/core/settings/stored_keys.h"
#include "game/ui/choice/select_menu.h"

namespace game {

using namespace engine;

void TileArea::OnCreate() {
  // An unfinished area with this text in its name hides its tiles until Init; the others look laid
  // from the start.
  if (!IsCompleted() && GetObject().Name().find("Side") != std::string::npos) {
    GetObject().Child(0).SetActive(false);
    return;
  }
  for (const auto& tile : Tiles()) tile->SetComplete();
}

void TileArea::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  GetObject().Child(0).SetActive(true);
  if (!SelectMenu::Instance() || !SelectMenu::Instance()->IsEnable()) {
    EnableSideWalk();
    return;
  }
  // Listening starts before the menu is asked for, so an immediate answer is not missed.
  EventManager::StartListening(_dataAssets.SelectionID(), *this, &TileArea::OnSelect);
  EventManager::EmitEvent(events::kShowSelectMenu, _dataAssets);
}

void TileArea::OnSelect(const EventData& item) {
  const auto look = item.As<ItemSelectedSideWalk>();
  // An item of another type is ignored and the area goes on listening; the first fitting one ends
  // the listening.
  if (!look) return;
  EventManager::StopListening(_dataAssets.SelectionID(), *this, &TileArea::OnSelect);
  for (const auto& tile : Tiles()) CopyLook(look->PrefSideWalk(), *tile->_render->FindInChildren<MeshRenderer>());
  EnableSideWalk();
  SaveLook(GetObject(), _playerPrefsKey, look->PrefSideWalk());
}

void TileArea::EnableSideWalk() {
  for (const auto& tile : Tiles()) {
    if (tile->GetObject().IsActiveSelf()) tile->ShowShadows();
  }
  FollowCursor();
  StartAsync(BringCursor());
  if (_selectedTutor) _selectedTutor->GetObject().SetActive(true);
}

Task TileArea::BringCursor() {
  _cursor->GetObject().SetLocalScale(kZero);
  co_await PopIn(_cursor->GetObject());
  _cursor->StartHandler();
  if (!_endAnimationStarted) _focus.StartSoon(CursorFocusHandlers());
}

void TileArea::CheckComplete() {
  const auto laid = std::ranges::count_if(Tiles(), [](const Ref<FloorTile>& tile) { return tile->Complete(); });
  const auto count = std::ssize(Tiles());
  if (laid == count) StartAsync(PutCursorAway());
  // Integer division rounds down: 5 of 8 tiles give 62, which meets a threshold of 62 but not 63.
  // The check on count avoids dividing by zero.
  const auto percent = count > 0 ? laid * 100 / count : 0;
  if (percent >= Preferences().GetInt(stored::kMechanicAutocomplete)) StartAsync(CompleteTheRest());
}

Task TileArea::CompleteTheRest() {
  // Tiles that land later can call CheckComplete again above the threshold, so repeated starts
  // return here.
  if (std::exchange(_isStarted, true)) co_return;
  for (const auto& tile : Tiles()) {
    if (!tile->Complete()) tile->CompleteTileImmediately();
  }
  // The wait of 0.6 seconds outlasts the 0.3 second pop-in of the tiles started above.
  co_await Delay(END_PHASE_DELAY / 1000.0F);
  co_await PutCursorAway();
}

Task TileArea::PutCursorAway() {
  // Reached both from the last landing and from CompleteTheRest; the first to arrive ends the
  // phase.
  if (std::exchange(_endAnimationStarted, true)) co_return;
  _focus.Stop();
  _cursor->StartHandler();
  co_await PopOut(_cursor->GetObject());
  _cursor->StopHandler();
  EndPhase(this, true);
}

void TileArea::DeactivateTutor() {
  if (_tutor) _tutor->Deactivate();
  if (_selectedTutor) _selectedTutor->Deactivate();
}

void TileArea::InitShadow() {
  for (const auto& tile : Tiles()) tile->InitShadow(_materialShadow);
}

void TileArea::CleareInit() {
  for (const auto& tile : Tiles()) tile->CleareInit();
}

const std::vector<Ref<FloorTile>>& TileArea::Tiles() {
  // The search includes inactive tiles, and its result is kept, so tiles added after a successful
  // search are not picked up.
  if (_tiles.empty()) _tiles = GetObject().FindAllInChildren<FloorTile>(Search::kIncludeInactive);
  return _tiles;
}

}  // namespace game
