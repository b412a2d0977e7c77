/*
 * Hides the later pieces while the first ones move in; an arrival shows them and starts the
 * cursor, the latter only once however often arrivals are reported.
 */
#include "game/building/house/dog_house.h"

#include <utility>

#include "game/building/utilities/object_translate.h"

namespace game {

void DogHouse::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  engine::SetActive(_enableAfterAnimation, false);
  _objectTranslate->MoveToTarget({*this, &DogHouse::OnPieceArrived});
}

void DogHouse::OnPieceArrived() {
  engine::SetActive(_enableAfterAnimation, true);
  if (std::exchange(_cursorStarted, true)) return;
  _cursor->StartHandler();
  ArmCost();
}

}  // namespace game
