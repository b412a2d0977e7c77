#include "playtest/plays/demolition_play.h"

#include <optional>

#include "engine/destruction/destructible.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/building/hints/tutor.h"

namespace playtest {

void PlayDemolition(Turn& turn, const game::DemolitionPhase& phase) {
  // Whatever still stands nearest to where the hint points.
  if (!phase.AwaitsTap()) return;
  // The middle of whatever still stands nearest to where the hint points, which a tap there meets.
  const engine::Vec3 hint = phase._forGetSolution->GetObject().Position();
  std::optional<engine::Vec3> nearest;
  for (const auto& target : phase.Targets()) {
    if (!target) continue;
    for (const auto& piece : target->GetObject().FindAllInChildren<engine::MeshRenderer>()) {
      if (!piece->IsEnabled()) continue;  // Broken.
      const engine::Vec3 middle = piece->WorldBounds().Center();
      if (!nearest || glm::distance(middle, hint) < glm::distance(*nearest, hint)) nearest = middle;
    }
  }
  turn.hand.TapWorld(nearest.value_or(hint));
}

}  // namespace playtest
