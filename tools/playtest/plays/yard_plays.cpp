/*
 * Three plays for the yard, each reading its stage afresh and giving the hand at most one order
 * per call. Lawn and fence go for the nearest unfinished spot, while the tree's move depends on
 * its stage and on whether it awaits a tap.
 */
#include "playtest/plays/yard_plays.h"

#include <array>

#include "engine/grass/mowing_manager.h"
#include "engine/physics/collider.h"
#include "game/building/yard/fence.h"
#include "game/building/yard/tree.h"
#include "playtest/plays/plays.h"

namespace playtest {

using namespace engine;
using namespace game;

void PlayLawn(Turn& turn, const TileGrass& lawn) {
  const MowingManager& grass = *lawn.GetObject().Get<MowingUI>().mowingManager;
  std::vector<Vec3> standing;
  for (const GrassMarker& marker : grass.StandingMarkers()) standing.push_back(grass.WorldPosition(marker));
  // Looking ahead of the mower keeps it going in long strokes.
  const Vec3 ahead = grass._cutter->Position() + grass._cutter->Forward() * grass._cutRadius;
  // With no marker left standing there is no target, and the hand gets no order.
  if (const auto target = Nearest(standing, ahead)) turn.hand.Steer(*lawn._cursor, *target);
}

void PlayTree(Turn& turn, const TileTree& planting) {
  const Tree& tree = *planting._tree;
  constexpr std::array kSteps{"dig", "choose", "tap", "water", "done"};
  // The stage's number is the index here, so this list must keep the order of the stages; at()
  // throws for a number past the end.
  turn.step = kSteps.at(static_cast<std::size_t>(planting.Stage()));
  // A tap that is awaited goes before any steering.
  if (tree.AwaitsTap()) {
    turn.hand.TapWorld(tree._colliderMoveDrag->WorldBounds().Center());
  } else if (planting.Stage() == TileTree::TypeStage::DIG_LAWN || planting.Stage() == TileTree::TypeStage::TREE_GROW) {
    turn.hand.Steer(*planting.GetObject().FindInChildren<BaseGameCursor>(), tree._targetMove->Position());
  }
}

void PlayFence(Turn& turn, const FenceManager& fence) {
  std::vector<Vec3> ghosts;
  for (const auto& piece : fence.GetObject().FindAllInChildren<Fence>()) {
    if (!piece->_render->IsActive()) ghosts.push_back(piece->GetObject().Position());
  }
  SteerToNearest(turn.hand, *fence._cursor, ghosts);
}

}  // namespace playtest
