/*
 * Starts the bricks of a row together from an offset, and the next row after a delay without
 * waiting for the moves. Since all moves take equally long, the phase can end after the last one
 * started.
 */
#include "game/building/house/house_animation.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void HouseAnimation::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  AnimateRows();
}

Task HouseAnimation::RaiseRows() {
  Tween lastMove;
  for (const auto& row : _rows) {
    row->SetActive(true);
    for (const auto& brick : row->Children()) {
      // Read before the shift, since it is the target of the move.
      const Vec3 place = brick->Position();
      brick->SetPosition(place + _offsetBricks);
      lastMove = MoveTo(*brick, place, _timeMoveBrick).SetEase(Ease::kOutSine);
    }
    co_await Delay(_delayRows);
  }
  co_await lastMove;
  EventManager::EmitEvent(events::kOnCompleteWallsFullAnimation);
  EndPhase(this, true);
}

}  // namespace game
