/*
 * Works out a roof's planes from the shape of the house and trims models to them. The constructor
 * settles which way the ridge runs, adds slopes of one pitch and, unless the roof is a shed, then
 * the seams, which need the finished slopes for their heights. Models are laid out in a slope's
 * own tilted space, cut there and only then moved into the house's space; the skin is made in the
 * same way.
 */
#include "scenes/house/roof/roof_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace scenes {

using namespace engine;

namespace {

constexpr float kEaveOverhang = 0.4F;
constexpr float kVergeOverhang = 0.32F;
constexpr float kTolerance = 1e-4F;

using Polygon = std::vector<Vertex>;

/// Keeps the part of a convex polygon that lies at most `limit` along `direction`.
void Cut(Polygon& polygon, Vec3 direction, float limit) {
  // Corners up to 0.0001 past the limit count as inside, so a model that ends right on it is not
  // cut into slivers.
  const auto excess = [&](const Vertex& corner) { return glm::dot(corner.position, direction) - limit - kTolerance; };
  if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return excess(corner) <= 0; })) return;
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    if (excess(from) <= 0) kept.push_back(from);
    if ((excess(from) <= 0) == (excess(to) <= 0)) continue;
    // Excesses of -1 and 3 give -1 / (-1 - 3) = 0.25, a quarter of the way along the edge. Just
    // one of the two is above zero here, so the divisor cannot be zero.
    const float share = excess(from) / (excess(from) - excess(to));
    kept.push_back({Lerp(from.position, to.position, share), from.normal, Lerp(from.color, to.color, share)});
  }
  polygon = std::move(kept);
}

void AddFan(Mesh& mesh, const Polygon& polygon) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
  // Four corners give the triangles 0 1 2 and 0 2 3; a polygon that was cut away entirely gives
  // none.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

bool RidgeRunsBack(const HouseShape& shape) {
  // The end slopes of a hip shorten the ridge at both ends, so it has to follow the longer side.
  return shape.roof.kind == RoofKind::kHip ? shape.depth > shape.width : shape.roof.gableToStreet;
}

}  // namespace

Slope Slope::Level(const Bounds& area) {
  const Vec3 size = area.Size();
  return {.place = {.at = {area.Center().x, area.max.y, area.min.z}},
          .halfEave = size.x / 2,
          .halfWall = size.x / 2,
          .run = size.z,
          .length = size.z};
}

float Slope::HalfWidthAt(float z) const {
  // At 60 degrees, 4 up the slope is 2 along the ground, so a half eave of 5 leaves 3. The cap is
  // needed because `length` goes on past the ridge.
  return hipped ? halfEave - std::min(z * std::cos(pitch), run) : halfEave;
}

Mesh Slope::Fit(const MeshBuilder& shape, float slack) const {
  // The house's horizontal as the tilted slope sees it: a point's dot product with it is its
  // ground distance from the eave, so the cut at the ridge is plumb. Nothing is cut at the eave,
  // which lets gutters hang out beyond it.
  const Vec3 inward{0, -std::sin(pitch), std::cos(pitch)};
  // On a hip the side limits close in by that same ground distance, which makes a mitre of 45
  // degrees in plan.
  const Vec3 mitre = hipped ? inward : kZero;
  const Quat rotation = FromEuler(place.turn);
  const MeshPtr whole = shape.Build();
  Mesh fitted;
  Polygon polygon;
  for (std::size_t i = 0; i < whole->indices.size(); i += 3) {
    polygon.clear();
    for (std::size_t corner = i; corner < i + 3; ++corner) polygon.push_back(whole->vertices[whole->indices[corner]]);
    Cut(polygon, inward, run);
    Cut(polygon, mitre + kRight, halfEave + slack);
    Cut(polygon, mitre - kRight, halfEave + slack);
    for (Vertex& corner : polygon) {
      corner.position = place.at + rotation * corner.position;
      corner.normal = rotation * corner.normal;
    }
    AddFan(fitted, polygon);
  }
  return fitted;
}

RoofLayout::RoofLayout(const HouseShape& shape, float margin) : _shape(shape), _yaw(RidgeRunsBack(shape) ? -90 : 0) {
  const Bounds body = shape.Body();
  const Vec3 half = body.Size() * 0.5F;
  _middle = body.Center() + kUp * (half.y + kWallPlateHeight);
  _half = RidgeRunsBack(shape) ? Vec2(half.z, half.x) : Vec2(half.x, half.z);

  AddSlope(0, _half, margin);
  if (IsShed()) return;
  AddSlope(180, _half, margin);
  if (shape.roof.kind == RoofKind::kHip) {
    for (const float turn : {90.0F, -90.0F}) AddSlope(turn, {_half.y, _half.x}, margin);
  }
  AddSeams();
}

void RoofLayout::AddSlope(float turn, Vec2 halfWalls, float margin) {
  const float pitch = glm::radians(_shape.roof.pitch);
  const float overhang = kEaveOverhang + margin;
  const bool hipped = _shape.roof.kind == RoofKind::kHip;
  // Measured across the ridge even for a hip's ends, so that all slopes climb equally high and
  // meet.
  const float run = (_half.y + overhang) * (IsShed() ? 2.0F : 1.0F);
  // Dropped by the fall over the overhang, so that the rafters' underside crosses the wall line
  // level with the plates' top.
  const Vec3 toEave{0, -overhang * std::tan(pitch), -halfWalls.y - overhang};
  _slopes.push_back(
      {.place = {.at = _middle + AngleAxis(_yaw + turn, kUp) * toEave, .turn = {-_shape.roof.pitch, _yaw + turn, 0}},
       .pitch = pitch,
       .halfEave = halfWalls.x + (hipped ? overhang : kVergeOverhang + margin),
       .halfWall = halfWalls.x,
       .run = run,
       .length = run / std::cos(pitch) + (IsShed() ? 0 : kRoofTop * std::tan(pitch)),
       .hipped = hipped});
}

void RoofLayout::AddSeams() {
  const Slope& front = _slopes.front();
  const auto under = [&](float along, float across) {
    const Vec3 point = At(along / _half.x, across / _half.y);
    return Vec3(point.x, HeightAt(point), point.z);
  };
  const float halfRidge = front.HalfWidthAt(front.length);
  if (halfRidge > kTolerance) _seams.push_back({under(-halfRidge, 0), under(halfRidge, 0)});
  if (!front.hipped) return;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    // Listed from the eave upwards: the beams and caps tell a hip from the level ridge by this
    // rise.
    _seams.push_back({under(corner.x * front.halfEave, corner.y * front.run), under(corner.x * halfRidge, 0)});
  }
}

Vec3 RoofLayout::At(float alongRidge, float acrossRidge) const {
  return _middle + AngleAxis(_yaw, kUp) * Vec3(alongRidge * _half.x, 0, acrossRidge * _half.y);
}

float RoofLayout::HeightAt(Vec3 point) const {
  float height = std::numeric_limits<float>::max();
  for (const Slope& slope : _slopes) {
    const float inward = glm::dot(point - slope.place.at, AngleAxis(slope.place.turn.y, kUp) * kForward);
    // The lowest plane is the roof. At 45 degrees, a point 1 in front of a ridge that is 3 high
    // gets 2 from the front slope and 4 from the back one, so 2.
    height = std::min(height, slope.place.at.y + inward * std::tan(slope.pitch));
  }
  return height;
}

float RoofLayout::Lift(float layer) const {
  return layer / std::cos(_slopes.front().pitch);
}

MeshPtr RoofLayout::Skin() const {
  MeshBuilder skin;
  for (const Slope& slope : _slopes) {
    MeshBuilder plane;
    // Wider than the eave because a hip's mitre, at this height above the rafters' underside, lies
    // a little outside `halfEave`; Fit cuts off the rest.
    plane.Plane({2 * slope.halfEave + 1, slope.length}, Color{}, {.at = {0, kCoveringTop, slope.length / 2}});
    skin.Add(slope.Fit(plane));
  }
  return skin.Build("Roof skin");
}

}  // namespace scenes
