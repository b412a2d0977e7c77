/*
 * Both plays collect the positions of the roof pieces that still need work and give them to
 * SteerToNearest with the stage's own cursor. Nothing is remembered between calls, so each frame's
 * targets come from a new search of the children.
 */
#include "playtest/plays/roof_play.h"

#include <vector>

#include "engine/physics/collider.h"
#include "game/building/utilities/trigger_detector.h"
#include "playtest/plays/plays.h"

namespace playtest {

using namespace engine;
using namespace game;

void PlayRoofSheets(Turn& turn, const BuildPhaseCursor& host) {
  std::vector<Vec3> ghosts;
  for (const auto& sheet : host.GetObject().FindAllInChildren<PlaneRoof>()) {
    if (sheet->IsWaiting()) ghosts.push_back(sheet->GetObject().Position());
  }
  SteerToNearest(turn.hand, *host._cursor, ghosts);
}

void PlayRoofPaint(Turn& turn, const PainterRoof& painter) {
  std::vector<Vec3> bare;
  for (const auto& sensor : painter.GetObject().FindAllInChildren<TriggerDetectorPiece>()) {
    if (sensor->Collider().IsLive()) bare.push_back(sensor->GetObject().Position());
  }
  SteerToNearest(turn.hand, *painter._cursor, bare);
}

}  // namespace playtest
