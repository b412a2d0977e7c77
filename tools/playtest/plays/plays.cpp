/*
 * Finds the play for a building phase by trying its type against a table, and helps other plays
 * steer to the closest of several targets. The first entry that matches wins, and a phase that
 * matches none gets an empty play.
 */
#include "playtest/plays/plays.h"

#include <algorithm>
#include <array>

#include "game/building/house/dog_house.h"
#include "playtest/plays/bench_play.h"
#include "playtest/plays/demolition_play.h"
#include "playtest/plays/joinery_play.h"
#include "playtest/plays/mortar_play.h"
#include "playtest/plays/roof_play.h"
#include "playtest/plays/tile_play.h"
#include "playtest/plays/wall_play.h"
#include "playtest/plays/yard_plays.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

template <class Phase, auto kPlay>
Play Match(BuildPhase& phase) {
  // The cast also accepts derived classes, so a phase class derived from another in the table
  // would have to be listed before it.
  const auto* matching = dynamic_cast<const Phase*>(&phase);
  if (matching == nullptr) return {};
  // Holds a plain pointer, so the play must not be run after its phase is gone.
  return [matching](Turn& turn) { kPlay(turn, *matching); };
}

constexpr std::array kPhasePlays{
    Match<TileArea, PlayTiles>,
    Match<MortarTool, PlayMortarTool>,
    Match<PuttyKnife, PlayTapAndPour>,  // the tap-and-pour trough ends with its knife
    Match<DemolitionPhase, PlayDemolition>,
    Match<WallStage, PlayWall>,
    Match<HouseRoofHandler, PlayRoofSheets>,
    Match<Bench, PlayBench>,
    Match<BenchNailsPhase, PlayNails>,
    Match<PainterRoof, PlayRoofPaint>,
    Match<DogHouse, PlayRoofSheets>,
    Match<TileGrass, PlayLawn>,
    Match<TileTree, PlayTree>,
    Match<FenceManager, PlayFence>,
    Match<WindowBoltsStage, PlayBolts>,
    Match<WindowDust, PlayDust>,
    Match<Interior, PlayInterior>,
};

}  // namespace

Play PlayOf(BuildPhase& phase) {
  for (const auto match : kPhasePlays) {
    if (Play play = match(phase)) return play;
  }
  return {};
}

std::optional<Vec3> Nearest(const std::vector<Vec3>& points, Vec3 from) {
  if (points.empty()) return std::nullopt;
  // Height is multiplied out: seen from the origin, (3, 10, 4) is 5 away. The minimum of an empty
  // list is undefined, hence the check before it.
  return std::ranges::min(points, {}, [from](Vec3 point) { return glm::length((point - from) * Vec3(1, 0, 1)); });
}

void SteerToNearest(Hand& hand, const BaseGameCursor& cursor, const std::vector<Vec3>& targets) {
  // With no targets left the hand gets no order.
  if (const auto target = Nearest(targets, cursor.GetObject().Position())) hand.Steer(cursor, *target);
}

}  // namespace playtest
