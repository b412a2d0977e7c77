/*
 * Makes the ceiling between two storeys and the balcony at an upper door. Small functions model
 * each step as a list of parts, and the two Build methods hand those lists to a DrillWork in
 * building order, what carries before what lies on it. The constructors check the entry against
 * the house's shape and keep the few measures that Build needs. The balcony is modelled around its
 * own origin, the door's sill, with -z pointing away from the wall, and is moved into the house's
 * space by _place.
 */
#include "scenes/house/pieces/upper_floor_pieces.h"

#include <algorithm>

#include "game/building/house/animation_scale_build_phase.h"
#include "scenes/house/roof/drill_work.h"
#include "scenes/house/sound_cue.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;
using Arrival = DrillWork::Arrival;

namespace {

constexpr Vec2 kJoist{0.18F, 0.22F};
constexpr float kJoistSpacing = 0.7F;
// Left free between the joists' tops and the room's top, for the boards.
constexpr float kBoardRoom = 0.05F;

constexpr float kBalconyHalfWidth = 1.15F;
constexpr float kBalconyDepth = 1;
constexpr float kRailHeight = 0.85F;
constexpr float kPost = 0.13F;
/// Where the corner posts stand.
constexpr Vec3 kBalconyCorner{kBalconyHalfWidth - kPost, 0, kPost - kBalconyDepth};

// Bakes the place into the vertices, so that parts modelled around the sill come out in the
// house's space.
void AddPlaced(RoofParts& parts, const MeshBuilder& model, const Place& place) {
  AddParts(parts, {MeshBuilder().Add(model, place)});
}

// One part for each joist, running along z and reaching half a cell into the wall at both ends.
// Spread is told the room's width but not where it lies, so the room has to be centred on x = 0.
RoofParts Joists(const Bounds& room) {
  // The beam's middle: 0.05 for the boards and half of 0.22 put it 0.16 under the room's top.
  const float y = room.max.y - kBoardRoom - kJoist.y / 2;
  RoofParts parts;
  for (const float x : Spread(room.Size().x / 2 - kJoist.x, kJoistSpacing)) {
    const Color wood = Vary(palette::kTimber, static_cast<int>(parts.size()));
    AddParts(parts, {MeshBuilder().Beam({x, y, room.min.z - kCell / 2}, {x, y, room.max.z + kCell / 2}, kJoist, wood)});
  }
  return parts;
}

MeshBuilder Brackets() {
  constexpr Vec2 kTimber{0.13F, 0.13F};
  const Vec3 wall{kBalconyCorner.x, -0.13F, 0};
  // Ends 0.06 short of the deck's front edge, at z = -0.94.
  const Vec3 tip = wall - kForward * (kBalconyDepth - 0.06F);
  MeshBuilder brackets;
  brackets.Beam(wall, tip, kTimber, palette::kDarkWood).MirrorX();
  brackets.Beam(wall - kUp * 0.55F, Lerp(wall, tip, 0.7F), kTimber * 0.8F, palette::kDarkWood).MirrorX();
  // Cross beams near the wall and near the tips tie the two sides together, 0.1 past each of them.
  for (const float out : {0.1F, 0.9F}) {
    const Vec3 end = Lerp(wall, tip, out) + kRight * 0.1F;
    brackets.Beam(end, end * Vec3(-1, 1, 1), kTimber * 0.9F, palette::kDarkWood);
  }
  return brackets;
}

// One part for each board. A board's middle lies 0.035 down and it is 0.07 thick, so the deck's
// top is level with the sill.
RoofParts Deck(const Place& place) {
  constexpr float kBoard = kBalconyHalfWidth / 4;
  RoofParts parts;
  for (const float x : Spread(kBalconyHalfWidth - kBoard / 2, kBoard)) {
    MeshBuilder board;
    board.Box({kBoard - 0.025F, 0.07F, kBalconyDepth}, Vary(palette::kPaleWood, static_cast<int>(parts.size())),
              {.at = {x, -0.035F, -kBalconyDepth / 2}});
    AddPlaced(parts, board, place);
  }
  return parts;
}

/// Rails and balusters from one post to the next.
MeshBuilder RailingBay(Vec3 from, Vec3 to, Color trim) {
  constexpr float kBalusterSpacing = 0.22F;
  MeshBuilder bay;
  bay.Beam(from + kUp * kRailHeight, to + kUp * kRailHeight, {0.1F, 0.07F}, trim);
  bay.Beam(from + kUp * 0.14F, to + kUp * 0.14F, {0.06F, 0.06F}, trim);
  const int gaps = CountAlong(glm::distance(from, to), kBalusterSpacing);
  // Leaves out both ends, where a post or the wall stands. With a single gap there are no
  // balusters.
  for (int i = 1; i < gaps; ++i) {
    const Vec3 foot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps)) + kUp * 0.14F;
    bay.Block({0.05F, kRailHeight - 0.14F, 0.05F}, trim, {.at = foot});
  }
  return bay;
}

RoofParts Railing(const Place& place, Color trim) {
  const Vec3 right = kBalconyCorner;
  const Vec3 left = right * Vec3(-1, 1, 1);
  // From the wall around the front and back to the wall. Multiplying by kRight keeps only x, which
  // puts the first and last points at z = 0.
  const std::vector<Vec3> line{left * kRight, left, Lerp(left, right, 0.5F), right, right * kRight};
  RoofParts parts;
  for (std::size_t i = 1; i < line.size(); ++i) {
    AddPlaced(parts, RailingBay(line[i - 1], line[i], trim), place);
    // The last point is on the wall and gets no post, so the five points give four bays and three
    // posts.
    if (i + 1 == line.size()) break;
    MeshBuilder post;
    post.Block({kPost, kRailHeight + 0.1F, kPost}, trim, {.at = line[i]});
    post.Blob(0.09F, trim, {.at = line[i] + kUp * (kRailHeight + 0.17F)});
    AddPlaced(parts, post, place);
  }
  return parts;
}

}  // namespace

CeilingPiece::CeilingPiece(const ContentNode& entry, const HouseShape& shape) : _room(shape.Room()) {
  entry.AllowOnly({"kind"});
  if (shape.storeys < 2) entry["kind"].Fail("needs a house of two storeys");
}

void CeilingPiece::Build(HouseSite& site) const {
  constexpr Vec2 kPatch{2.4F, 0.5F};
  // Widens the view by a cell on each side but not upward, so the framed work is flat, at the
  // ceiling's level.
  constexpr Vec3 kWalls{kCell, 0, kCell};
  const float level = _room.max.y;
  const Shot shot{
      .work = {Vec3(_room.min.x, level, _room.min.z) - kWalls, _room.max + kWalls}, .yaw = -12, .pitch = 56};
  RoofParts boards;
  AddPatches(boards, Slope::Level(_room), Boards(0), kPatch);

  DrillWork work(site, DrillGround::OnFloor(shot, level, 1.5F), TypePhaseKey::ROOF_BEAM_MIDDLE,
                 TypeEventID::ROOF_MIDDLE);
  work.AddStage(work.Host(), Joists(_room), Arrival::UP_OFFSET, TypePhaseKey::NEXT_FLOOR_BEAM);
  work.AddStage(work.Host(), boards, Arrival::SCALE, TypePhaseKey::NEXT_FLOOR_COVERING);
}

BalconyPiece::BalconyPiece(const ContentNode& entry, const HouseShape& shape) : _trim(shape.palette.trim) {
  entry.AllowOnly({"kind"});
  // With several upper doors, the first in the shape's list gets the balcony.
  const auto door = std::ranges::find_if(
      shape.openings, [](const Opening& opening) { return opening.kind == OpeningKind::kDoor && opening.storey > 0; });
  // Fail must not return here, since the lines below read the door.
  if (door == shape.openings.end()) entry["kind"].Fail("needs a door in the upper storey");
  const WallFrame wall = shape.Wall(door->side);
  _place = {.at = shape.PlaceOf(*door) + wall.Outward() * (kCell / 2), .turn = {0, wall.yaw, 0}};
  _doorHeight = static_cast<float>(door->courses) * kCourse;
}

void BalconyPiece::Build(HouseSite& site) const {
  const Bounds seen{{-kBalconyHalfWidth - 0.4F, -0.6F, -kBalconyDepth}, {kBalconyHalfWidth + 0.4F, kRailHeight, -0.2F}};
  const Mat4 toHouse = Compose(_place.at, FromEuler(_place.turn), kOne);
  const Shot shot{.work = seen.Transformed(toHouse), .yaw = _place.turn.y - 14, .pitch = 36};
  DrillWork work(site, DrillGround::OnFloor(shot, _place.at.y, 0.8F), TypePhaseKey::BALCONY);
  // The view holds the door that the balcony serves too, up to its lintel: without it, the balcony is a shelf on a
  // wall that runs out of the screen.
  work.Host()._camera->_framed = seen.Including({0, _doorHeight + kCourse, kCell}).Transformed(toHouse);
  work.Host()._showPopup = true;
  // Under one child, the steps leave the balcony a single mark on the progress bar.
  auto& steps = AddChildPhase<BuildPhase>(work.Host(), "Steps");

  auto& start = AddChildPhase<AnimationScaleBuildPhase>(steps, "Brackets", TypePhaseKey::BALCONY_START);
  // Built around the sill and placed by its object, unlike the drilled parts: scaling then starts
  // at the wall and not at the house's origin.
  start._objectsToScale = {AddModel(start.GetObject(), "Model", Brackets().Build("Brackets"), _place.at, _place.turn)};
  AddSoundCue(AddWorkplace(start), SoundEvents::DOOR_INSTALLATION);
  RoofParts brackets;
  AddPlaced(brackets, Brackets(), _place);
  // The brackets are no drill stage, so they are handed over separately, this time with their
  // place baked in.
  work.Leave(brackets);

  work.AddStage(steps, Deck(_place), Arrival::SCALE);
  work.AddStage(steps, Railing(_place, _trim), Arrival::SCALE);
}

// Uses the same functions as Build, so a change to the balcony's form shows on the map too.
void BalconyPiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  model.Add(Brackets(), _place);
  Merge(model, Deck(_place));
  Merge(model, Railing(_place, _trim));
}

}  // namespace scenes
