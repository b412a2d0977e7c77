/*
 * Replaces a house's phase list with the one that the remote structure gives for its plot.
 * `Configure` finds the entry by the plot's id, resolves each key among the house's phases and
 * then the spares, completes earlier phases where needed and only then overwrites the caller's
 * list.
 */
#include "game/core/flow/build_manager_configurator.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "game/building/framework/build_phase.h"
#include "game/core/looks/land.h"

namespace game {

using namespace engine;

namespace {

using Phases = std::vector<Ref<BuildPhase>>;

Ref<BuildPhase> FindPhase(const Phases& phases, const std::string& key) {
  const auto found = std::ranges::find(
      phases, key, [](const Ref<BuildPhase>& phase) { return TypePhaseKeyConverter::ToString(phase->KeyPhase()); });
  return found != phases.end() ? *found : nullptr;
}

// Walks from the end, so phases after the last complete one keep their state: open, complete, open
// becomes complete, complete, open.
void CompleteAllBeforeLastComplete(const Phases& phases) {
  bool laterIsComplete = false;
  for (auto phase = phases.rbegin(); phase != phases.rend(); ++phase) {
    if (laterIsComplete) {
      (*phase)->ForceComplete();
    } else {
      laterIsComplete = (*phase)->IsCompleted();
    }
  }
}

}  // namespace

std::string BuildManagerConfigurator::KeyLand() const {
  const Ref<Land> land = GetObject().Find<Land>();
  return land ? land->ID() : "";
}

void BuildManagerConfigurator::Configure(Phases& phases) {
  const std::string id = KeyLand();
  const auto structure = ReadStructure();
  const auto entry = std::ranges::find(structure, id, &DataBuildManagerConfig::levelID);
  // An entry without a phase list leaves the phases alone quietly, whereas an empty list goes on
  // to the error below.
  if (id.empty() || entry == structure.end() || !entry->level_structure) return;

  Phases chosen;
  for (const std::string& key : *entry->level_structure) {
    const Ref<BuildPhase> own = FindPhase(phases, key);
    // The house's own phase wins over a spare with the same key; a key that neither list knows is
    // skipped.
    if (const Ref<BuildPhase> phase = own ? own : FindPhase(_cashPhases, key)) chosen.push_back(phase);
  }
  if (chosen.empty()) {
    platform::LogError("The remote level structure leaves " + id + " without a phase and is ignored");
    return;
  }
  CompleteAllBeforeLastComplete(chosen);
  phases = std::move(chosen);
}

}  // namespace game
