/*
 * Runs the building clock of a house and switches its parts on and off. `Init` looks for an
 * optional timer and starts it from the device's clock. Other calls show the whole house, hide the
 * stages still to be built, or end the phase with a popup and an event.
 */
#include "game/building/house/house.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/platform.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/drawable.h"
#include "game/building/house/house_animation.h"
#include "game/building/utilities/timer_building.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

namespace {

void ShowTree(Object& object) {
  object.SetActive(true);
  for (const auto& child : object.Children()) ShowTree(*child);
}

}  // namespace

void House::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _timer = GetObject().Find<TimerBuilding>();
  if (_timer) _timer->Init(Device().GetClock().UnixMilliseconds());
}

void House::OnUpdate() {
  if (Input().KeyPressed('S')) {
    EventManager::EmitEvent(events::kCompleteInStageAllSmearSolution, this);
  } else if (Input().KeyPressed('B')) {
    _currentStages = nullptr;
    if (const auto rows = GetObject().Find<HouseAnimation>()) rows->AnimateRows();
    EventManager::EmitEvent(events::kOnCompleteWall, this);
  }
}

bool House::PlayEndAnimationComplete() const {
  // The empty check comes first because `back()` on an empty vector is undefined.
  return !_stages.empty() && _currentStages == _stages.back();
}

void House::InitNextStage() {
  const auto announce = [this] { EventManager::EmitEvent(events::kBrickInStageAllTookAligned, this); };
  EndPhasePopup(this, announce, kPopupHeight, kPopupTime);
}

void House::DisabelStagesAfterToBuild() const {
  // A negative stored value counts as 0; cast as it is, it would become a huge index and hide
  // nothing. With 2 stored and four stages, indices 2 and 3 are hidden.
  const auto first = static_cast<std::size_t>(std::max(Saves::NextStageToBuild().Value(), 0));
  for (std::size_t i = first; i < _stages.size(); ++i) _stages[i]->GetObject().SetActive(false);
}

void House::EnableHouse() const {
  ShowTree(GetObject());
  for (const auto& renderer : GetObject().FindAllInChildren<Drawable>()) renderer->SetEnabled(true);
}

}  // namespace game
