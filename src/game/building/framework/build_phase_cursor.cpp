/*
 * Connects a phase to its cursor, its point of curiosity and its cost; the cursor must be set
 * before it is followed or given focus handlers.
 */
#include "game/building/framework/build_phase_cursor.h"

#include "game/building/utilities/point_curiosity.h"
#include "game/farming/inventory/inventory_item.h"

namespace game {

void BuildPhaseCursor::SetCursor(engine::Ref<BaseGameCursor> cursor) {
  // A null cursor leaves the present one in place.
  if (cursor) _cursor = cursor;
}

void BuildPhaseCursor::FollowCursor() {
  if (_curiosity && _camera) _curiosity->Init(_cursor->GetObject(), *_camera);
}

void BuildPhaseCursor::ArmCost() {
  if (const auto cost = GetObject().Find<InventoryItem>()) cost->Init(*this);
}

FocusWatch::Handlers BuildPhaseCursor::CursorFocusHandlers() {
  // Resuming calls StartHandler, which sends a CustomTapAndHoldCursor back to its first point.
  return {.pause = {*_cursor, &BaseGameCursor::StopHandler}, .resume = {*_cursor, &BaseGameCursor::StartHandler}};
}

}  // namespace game
