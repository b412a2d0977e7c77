/*
 * Runs the bench phase by handing its parts to the cursor one at a time. `Init` collects the parts
 * and starts the first; each finished part calls `CompleteItem`, which moves on to the next until
 * none is left and the phase ends.
 */
#include "game/building/bench/bench.h"

#include <string>
#include <utility>

#include "platform/log.h"
#include "game/building/hints/tutor.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void Bench::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  // Taken before any part moves the cursor, since each part starts again from this x and z.
  _startPosition = _cursor->GetObject().Position();
  _cursor->StartHandler();
  _items = GetObject().FindAllInChildren<ItemInterior>();
  for (const auto& item : _items) item->Init();
  ArmCost();
  // Started before the first part because a bench without parts ends inside `Init`, and `EndPhase`
  // must find the watch to stop.
  _focus.StartSoon(CursorFocusHandlers());
  if (const auto ui = UI::Instance(); ui && ui->StackLength() > 0)
    platform::LogInfo(std::to_string(ui->CurrentPanelId()));
  ActivateNextItem();
}

Ref<ItemInterior> Bench::CurrentItem() const {
  return _indexActiveItem < 0 ? nullptr : _items[static_cast<std::size_t>(_indexActiveItem)];
}

void Bench::ActivateNextItem() {
  if (_tutor) _tutor->GetObject().SetActive(true);
  // The signed size matters: with no parts, -1 >= -1 ends the phase at once. With three, the index
  // 2 does.
  if (_indexActiveItem >= std::ssize(_items) - 1) {
    OnCallbackEndPhase();
    return;
  }
  ++_indexActiveItem;
  _cursor->GetObject().SetPosition({_startPosition.x, CurrentItem()->GetObject().Position().y, _startPosition.z});
  CurrentItem()->Activate(_cursor->GetObject(), {*this, &Bench::CompleteItem});
}

void Bench::ReplaceItemRender(const EventData& item) {
  const auto look = item.As<ItemSelectObject>();
  if (look && CurrentItem()) CurrentItem()->ReplaceRender(*look, _cursor->GetObject(), {*this, &Bench::CompleteItem});
}

void Bench::CompleteItem() {
  if (_tutor) {
    _tutor->Deactivate();
    _tutor->GetObject().SetActive(false);
  }
  ActivateNextItem();
}

void Bench::EndPhase(BuildPhase* completed, bool sendEvents) {
  BuildPhaseCursor::EndPhase(completed, sendEvents);
  _focus.Stop();
  _cursor->StartHandler();
}

}  // namespace game
