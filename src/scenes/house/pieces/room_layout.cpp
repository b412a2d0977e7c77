/*
 * Finds places in the ground floor's room by trying candidates and keeping the one nearest to a
 * wish whose box lies inside the room and overlaps nothing taken. The constructor first takes the
 * space around doors and windows; each successful placement then adds its own box. Nothing is
 * given back, so earlier calls get the better places, and later ones may get none.
 */
#include "scenes/house/pieces/room_layout.h"

#include <algorithm>

#include "scenes/house/pieces/tile_looks.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kStep = kCell / 4;
constexpr float kDoorSwing = 1.1F;
/// How far a window's sill reaches into the room.
constexpr float kSill = 0.08F;
/// What is no higher than this may stand before a window.
constexpr float kLow = 1.2F;
constexpr float kElbowRoom = 0.06F;

Bounds SpaceOf(Vec3 size, const Place& place) {
  const Vec3 half = size * Vec3(0.5F, 0, 0.5F);
  return Bounds{-half, half + kUp * size.y}.Transformed(Compose(place.at, FromEuler(place.turn), kOne));
}

// Height counts too, and a gap under kElbowRoom is an overlap: beside a box ending at x = 1, one
// starting at 1.05 is too near, one at 1.07 is clear.
bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThan(a.min, b.max + kElbowRoom)) && glm::all(glm::lessThan(b.min, a.max + kElbowRoom));
}

}  // namespace

RoomLayout::RoomLayout(const HouseShape& shape) : _shape(shape), _room(shape.Room()) {
  _room.min.y += kTileHeight;
  for (const Opening& opening : shape.openings) {
    if (opening.storey > 0) continue;
    const bool door = opening.kind == OpeningKind::kDoor;
    Vec3 at = shape.PlaceOf(opening);
    // Takes only the space from kLow up, whereas a door's box starts at the door's own height.
    if (!door) at.y = _room.min.y + kLow;
    const Vec3 size{static_cast<float>(opening.cells) * kCell, kStoreyHeight, kCell + 2 * (door ? kDoorSwing : kSill)};
    _taken.push_back(SpaceOf(size, {.at = at, .turn = kUp * shape.Wall(opening.side).yaw}));
  }
}

Vec3 RoomLayout::Spot(Vec2 share) const {
  // A front door at x = 2 gives -1, so a share.x of 1 lands on the room's low-x edge.
  const float awayFromDoor = _shape.PlaceOf(_shape.FrontDoor()).x > 0 ? -1 : 1;
  const Vec3 spot = _room.Center() + Vec3(share.x * awayFromDoor, 0, share.y) * _room.Size() * 0.5F;
  return {spot.x, _room.min.y, spot.z};
}

Vec3 RoomLayout::KeptInside(Vec3 size, Vec3 wish) const {
  // The zero height lets the result lie anywhere from floor to ceiling, whatever the thing's own
  // height.
  const Vec3 half = size * Vec3(0.5F, 0, 0.5F);
  return glm::clamp(wish, _room.min + half, _room.max - half);
}

std::optional<Place> RoomLayout::PutAgainstWall(Vec3 size, Vec3 wish) {
  return Take(AlongWalls(kSill + size.z / 2, 0), size, wish);
}

std::optional<Place> RoomLayout::Hang(Vec3 size, float height, Vec3 wish) {
  return Take(AlongWalls(size.z / 2, height), size, wish);
}

std::optional<Place> RoomLayout::PutOnFloor(Vec3 size, Vec3 wish) {
  const glm::ivec3 steps(_room.Size() / kStep);
  std::vector<Place> places;
  // Candidates too near a wall for the size are included here and dropped by IsFree.
  for (int x = 0; x < steps.x; ++x) {
    for (int z = 0; z < steps.z; ++z) places.push_back({.at = _room.min + Vec3(x, 0, z) * kStep});
  }
  return Take(places, size, wish);
}

std::vector<Place> RoomLayout::AlongWalls(float fromWall, float height) const {
  std::vector<Place> places;
  for (const Side side : {Side::kBack, Side::kLeft, Side::kRight}) {
    const WallFrame wall = _shape.Wall(side);
    const Vec3 start = wall.origin - wall.Outward() * (kCell / 2 + fromWall) + kUp * (kTileHeight + height);
    for (float along = 0; along < static_cast<float>(wall.cells) * kCell; along += kStep) {
      places.push_back({.at = start + wall.Along() * along, .turn = kUp * (wall.yaw + 180)});
    }
  }
  return places;
}

std::optional<Place> RoomLayout::Take(const std::vector<Place>& places, Vec3 size, Vec3 wish) {
  std::optional<Place> best;
  for (const Place& place : places) {
    // Skips the overlap test for places that are no nearer; on a tie the earlier candidate stays.
    if (best && glm::distance(place.at, wish) >= glm::distance(best->at, wish)) continue;
    if (IsFree(SpaceOf(size, place))) best = place;
  }
  if (best) _taken.push_back(SpaceOf(size, *best));
  return best;
}

bool RoomLayout::IsFree(const Bounds& space) const {
  // Lets a thing flush with a wall pass despite rounding.
  constexpr float kTolerance = 0.001F;
  const bool inside = glm::all(glm::greaterThan(space.min, _room.min - kTolerance)) &&
                      glm::all(glm::lessThan(space.max, _room.max + kTolerance));
  return inside && std::ranges::none_of(_taken, [&](const Bounds& taken) { return Overlap(space, taken); });
}

}  // namespace scenes
