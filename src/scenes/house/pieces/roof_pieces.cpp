/*
 * Turns the plan's entries for a roof's frame, boards and covering into drilling phases, and the
 * frame and covering also into parts of the map's model. The constructors settle what depends on
 * the entry and the shape. Build then makes its parts afresh from the stored roof layout, while
 * the map merges lists prepared beforehand.
 */
#include "scenes/house/pieces/roof_pieces.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/preference_store.h"
#include "game/core/events/events.h"
#include "game/core/looks/land.h"
#include "game/core/settings/stored_keys.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/pieces/roof_looks.h"
#include "scenes/house/roof/drill_work.h"
#include "scenes/house/tool_choice.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;
using Arrival = DrillWork::Arrival;

RoofFramePiece::RoofFramePiece(const ContentNode& entry, const HouseShape& shape)
    : _roof(shape), _forMap(WallHeads(_roof)) {
  entry.AllowOnly({"kind", "choose_drill"});
  if (entry["choose_drill"].Flag(false)) _drills = Looks().Read(entry["looks"], kDrillFamily);
}

void RoofFramePiece::Build(HouseSite& site) const {
  const DrillGround ground = DrillGround::OnRoof(_roof);
  // With no choice asked for, _drills is empty: the whole family is passed instead, and the last
  // argument tells the two cases apart.
  AddToolChoice(site, TypeSwitcherTool::SCREW_DRIVER, kDrillFamily,
                _drills.empty() ? Looks().All(kDrillFamily) : _drills, ground.shot, _drills.empty());

  // Wall heads and main beams go into one stage, ahead of the rafters; the map's model gets the
  // wall heads alone.
  RoofParts base = WallHeads(_roof);
  for (const RoofPart& beam : MainBeams(_roof)) base.push_back(beam);
  DrillWork work(site, ground, TypePhaseKey::ROOF_BEAM, TypeEventID::ROOF);
  work.AddStage(work.Host(), base, Arrival::UP_OFFSET, TypePhaseKey::ROOF_BEAM_FIRST);
  work.AddStage(work.Host(), Rafters(_roof), Arrival::UP_OFFSET, TypePhaseKey::ROOF_BEAM_LAST);
}

void RoofFramePiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  Merge(model, _forMap);
}

std::vector<PieceOffer> RoofFramePiece::Offers() const {
  if (_drills.empty()) return {};
  return {{TypePhaseKey::SELECT_SCREWDRIVER, _drills}};
}

RoofPlanksPiece::RoofPlanksPiece(const ContentNode& entry, const HouseShape& shape) : _roof(shape) {
  entry.AllowOnly({"kind"});
}

void RoofPlanksPiece::Build(HouseSite& site) const {
  DrillWork work(site, DrillGround::OnRoof(_roof), TypePhaseKey::ROOF_PLANKS);
  work.AddStage(work.Host(), Planks(_roof), Arrival::SCALE);
}

// Members are initialised in the order in which the class declares them, and _forMap needs both
// _roof and _covering, so it must stay declared after them.
RoofCoveringPiece::RoofCoveringPiece(const ContentNode& entry, const HouseShape& shape)
    : _roof(shape), _covering(ReadCovering(entry["covering"])), _forMap(Sheets(_roof, _covering.far)) {
  entry.AllowOnly({"kind", "covering"});
  std::ranges::copy(Trim(_roof), std::back_inserter(_forMap));
}

void RoofCoveringPiece::Build(HouseSite& site) const {
  const DrillGround ground = DrillGround::OnRoof(_roof);
  DrillWork sheets(site, ground, TypePhaseKey::ROOF_METAL_SHEETS_PROGRESS);
  sheets.AddStage(sheets.Host(), Sheets(_roof, _covering.near), Arrival::UP_OFFSET);

  DrillWork trim(site, ground, TypePhaseKey::ROOF_METAL_SHEETS);
  trim.AddStage(trim.Host(), Trim(_roof), Arrival::SCALE);
  // Set on the second phase only, not on the sheets' host.
  trim.Host()._showPopup = true;
}

void RoofCoveringPiece::AddToMapModel(MeshBuilder& model, const Land& land) const {
  // The stored key is checked first: a plot without one takes the roof colour of the house's
  // palette.
  const Color paint = Preferences().HasKey(land.KeyColor()) ? land.LoadColorRoof() : _roof.Shape().palette.roof;
  Merge(model, _forMap, paint);
}

}  // namespace scenes
