/*
 * Moves items one by one from the backpack to a place while the character stands in its trigger.
 * Entering and leaving flip a flag that the running transfer checks before each item, and the
 * place completes when it has no room left.
 */
#include "game/farming/steps/drop_place.h"

#include "engine/physics/collider.h"
#include "game/farming/handling.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/navigate_object.h"

namespace game {

using namespace engine;

void UnloadingPhase::StartUnloading(const Collider& visitor) {
  const Ref<Backpack> backpack = Backpack::Of(visitor);
  if (!backpack) return;
  _navigateObject->IsNavigate = false;
  _startMoving = true;
  // After a step out and back in, the earlier transfer may still be waiting for its next item.
  if (!_transfer.IsRunning()) _transfer = StartAsync(Transfer(backpack));
}

void UnloadingPhase::StopUnloading() {
  _navigateObject->IsNavigate = true;
  _startMoving = false;
}

Task UnloadingPhase::Transfer(Ref<Backpack> backpack) {
  // The count check also ensures that `TakeFromInventory` has an item to return.
  while (_startMoving && HasRoom() && backpack->Count() > 0) {
    Receive(*backpack->TakeFromInventory());
    co_await Delay(kUnloadInterval);
  }
}

void DropPlace::OnCreate() {
  _navigateObject = GetObject().Find<NavigateObject>();
}

void DropPlace::OnTriggerExit(Collider& other) {
  if (Backpack::Of(other)) StopUnloading();
}

void DropPlace::AddLogToSawmill(Object& item) {
  // The slot is used up at once, but `OnLogDrop` waits for the landing, so completion below can
  // come first.
  HandOver(item, GetObject(), *_startLogPoints[_countLogs++]).OnComplete(*this, [this, item = Ref(item)] {
    OnLogDrop(*item);
  });
  if (HasRoom()) return;
  GetObject().Get<Collider>().SetEnabled(false);
  OnCompleteCallback(*this);
}

}  // namespace game
