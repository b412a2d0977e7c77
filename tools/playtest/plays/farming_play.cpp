/*
 * Names the chore of a farming scene after the phase its director is running, and plays it by
 * pushing the joystick the way the arrow faces.
 */
#include "playtest/plays/farming_play.h"

#include "engine/ui/button.h"
#include "game/farming/inventory/resources_screen.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/chop_phase.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// Walks where the arrow points and stands still where it hides, or while a tree falls.
void FollowArrow(Turn& turn) {
  const auto arrow = SceneRoot().FindInChildren<FarmingNavigate>();
  if (!arrow->Target() || !arrow->_container->IsActive()) return;
  const auto tree = arrow->Target()->GetObject().Find<FarmingTree>();
  if (!tree || !tree->IsCutDown()) turn.hand.PushJoystick(AsSeen(arrow->GetObject().Forward()));
}

}  // namespace

Chore FarmingChore(const std::string& scene) {
  const auto director = SceneRoot().FindInChildren<MaterialFarming>();
  // With no phase running, the chore has the scene's name and no play. Otherwise scene "Forest"
  // and a phase object "Chop" would give "Forest-Chop".
  if (!director || !director->CurrentPhase()) return {scene};
  return {scene + "-" + director->CurrentPhase()->GetObject().Name(), FollowArrow};
}

// Needs the shortage screen's button to be in the world, since the search result is used directly.
void SetOutToFarm(Turn& turn) {
  turn.hand.TapWidget(WorldRoot().FindInChildren<LoadMaterialMining>()->_button->GetObject());
}

}  // namespace playtest
