/*
 * Turns the game's events into lines of a text file, each flushed at once, so that what was
 * written outlives a killed process. The end of a frame drives it: the first one at which the
 * inventory exists subscribes the handlers, and later ones close the frame if it wrote anything.
 * The handlers share one writer, which also marks the frame open and then fires the signal.
 */
#include "playtest/ledger.h"

#include <utility>

#include <fmt/core.h>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/events/event_manager.h"
#include "game/economy/currency_service.h"
#include "game/farming/inventory/inventory_manager.h"
#include "playtest/playthrough.h"

namespace playtest {

using namespace engine;
using namespace game;

Ledger::Ledger(Playthrough& game, const std::string& path) : _file(path) {
  game.Stepped.Add(*this, &Ledger::OnFrameEnded);
}

void Ledger::Listen() {
  EventManager::StartListening(events::kCurrencyAdd, *this, [this](const EventData& credit) {
    WriteChange(CurrencyService::BALANCE_KEY, credit.Value<CurrencyService::CurrencyAddData>()->Value);
  });
  EventManager::StartListening(events::kCurrencyReduce, *this, [this](const EventData& payment) {
    WriteChange(CurrencyService::BALANCE_KEY, -payment.Value<CurrencyService::CurrencyReduceData>()->Value);
  });
  EventManager::StartListening(events::kPhaseEnded, *this, [this](const EventData& ended) {
    const auto phase = ended.As<BuildPhase>();
    const auto saver = phase->GetObject().Find<SaverPhase>();
    // A wall is stored by its drop, which ends later under the same key.
    if (saver && !ended.As<WallStage>() && phase->IsCompleted()) Write(kPhase, saver->KeyFull());
  });
  EventManager::StartListening(events::kOnEndBuildManager, *this, [this](const EventData& house) {
    Write(kPlot, house.As<BuildingManager>()->LAND_ID());
  });
  EventManager::StartListening(events::kRestartGame, *this, [this] { Write(kRestart); });
  InventoryManager::Instance()->OnChangeInventory.Add(*this, &Ledger::OnInventoryChanged);
}

void Ledger::OnFrameEnded() {
  if (!InventoryManager::Instance()) return;  // The services are not up yet.
  if (!std::exchange(_listening, true)) Listen();
  // Refreshed at each frame's end, as the base from which the next change is measured.
  _held = InventoryManager::Instance()->CurrentResources();
  if (std::exchange(_frameOpen, false)) _file << kFrameClosed << '\n' << std::flush;
}

// The event brings the whole stock, so the amounts are compared by position: 5 held before and 3
// now gives -2, and an unchanged amount writes nothing.
void Ledger::OnInventoryChanged(const ResourceList& held) {
  for (std::size_t i = 0; i < held.size(); ++i)
    WriteChange(ResourceName(held[i].ID), held[i].Amount - _held.at(i).Amount);
  // Without this, a second change in the same frame would count the first one again.
  _held = held;
}

void Ledger::WriteChange(std::string_view key, int difference) {
  if (difference != 0) Write(kChange, fmt::format("{} {}", key, difference));
}

void Ledger::Write(std::string_view kind, std::string_view subject) {
  // Flushed before the signal fires, so a listener that ends the process finds the line already
  // handed to the system.
  _file << kind << ' ' << subject << '\n' << std::flush;
  _frameOpen = true;
  Wrote();
}

}  // namespace playtest
