/*
 * Turns sizes, profiles and point lists into vertices and triangles appended to the builder's
 * mesh. Boxes go through BevelBox, prisms through Extrude, and round shapes through Lathe or Tube,
 * which lay down rings that JoinRings connects. Shapes that take a Place are made around the
 * origin and moved afterwards, because the outward test and the sphere's normals count on that
 * centre. The order of corners decides which side is the front, so the helpers take care to keep
 * or restore it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

/// Neighbouring pieces of a profile are shaded as one curve while their normals' dot product is above this.
constexpr float kCreaseCosine = 0.72F;
constexpr int kTorusTubeSides = 6;

// Positive where b lies anticlockwise of a, and zero where the two are parallel.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// The direction of a corner of a regular polygon with a side across the x axis. Corner `sides` is corner 0 again.
Vec2 Spoke(int corner, int sides) {
  // The remainder makes the last corner of a ring exactly equal to the first, so the seam closes.
  // With 4 sides the half step puts the corners at 45, 135, 225 and 315 degrees.
  const float angle = 2 * kPi * (static_cast<float>(corner % sides) + 0.5F) / static_cast<float>(sides);
  return {std::cos(angle), std::sin(angle)};
}

// Turns the piece's direction a quarter clockwise: a rise (0, 1) gives (1, 0), and a run toward
// the axis (-1, 0) gives (0, 1). A piece of no length cannot be normalised and gets (1, 0).
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t piece) {
  const Vec2 along = profile[piece + 1] - profile[piece];
  return along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
}

/// The normal of `piece` at the end that it shares with `neighbour`, which need not exist.
Vec2 JointNormal(const std::vector<Vec2>& profile, std::size_t piece, std::size_t neighbour) {
  const Vec2 own = ProfileNormal(profile, piece);
  // For piece 0 the caller's `piece - 1` wraps round to the largest size_t, so this one test
  // catches the missing neighbour at both ends.
  if (neighbour >= profile.size() - 1) return own;
  const Vec2 other = ProfileNormal(profile, neighbour);
  // The sum is the same from either piece, which lets Lathe test for exact equality. The limit of
  // 0.72 is the cosine of about 44 degrees.
  return glm::dot(own, other) > kCreaseCosine ? glm::normalize(own + other) : own;
}

// The sum is twice the signed area, negative for a clockwise outline. Extrude needs a known
// direction because its caps and side faces take their fronts from it.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// Cuts an anticlockwise outline into triangles by clipping its ears; gives three corner numbers for each.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  // Starts over after a cut, since that can turn a neighbour into an ear. The loop also ends when
  // no corner left can be cut, so a bad outline gives fewer triangles instead of hanging.
  for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
    const std::array ear{left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inside = [&](std::uint32_t corner) {
      const Vec2 p = outline[corner];
      // Corners at the same position as one of the ear's own do not count, or the ear would block
      // itself. A corner on the ear's edge does count.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, inside)) {
      ++tip;
      continue;
    }
    triangles.insert(triangles.end(), ear.begin(), ear.end());
    std::erase(left, ear[1]);
    tip = 0;
  }
  return triangles;
}

/// `value` with its x along `axis`, and its y and z along the two axes that follow.
Vec3 OnAxis(int axis, Vec3 value) {
  // Axis 1 turns (x, y, z) into (z, x, y). Such a cyclic shift never mirrors, so a winding that is
  // right for one axis is right for the others.
  return {value[(3 - axis) % 3], value[(4 - axis) % 3], value[(5 - axis) % 3]};
}

using Triangle = std::array<Vec3, 3>;

// Ten belt points, 36 degrees apart, alternate between an upper and a lower height. Each step adds
// a triangle of the belt and one that joins two points of equal height to the pole on their side,
// which makes 20. Their windings differ, so Blob hands them to AddOutwardFace.
std::vector<Triangle> Icosahedron() {
  constexpr int kBelt = 10;
  const auto belt = [](int corner) {
    const Vec2 spoke = Spoke(corner, kBelt);
    return glm::normalize(Vec3(spoke.x, corner % 2 == 0 ? 0.5F : -0.5F, spoke.y));
  };
  std::vector<Triangle> faces;
  for (int i = 0; i < kBelt; ++i) {
    faces.push_back({belt(i), belt(i + 1), belt(i + 2)});
    faces.push_back({belt(i), belt(i + 2), i % 2 == 0 ? kUp : -kUp});
  }
  return faces;
}

// Cuts a triangle into four at the middles of its edges, pushed out to the unit sphere. Neighbours
// get the same middle from a shared edge, so no gap opens.
std::vector<Triangle> Subdivided(const std::vector<Triangle>& ball) {
  std::vector<Triangle> faces;
  for (const auto& [a, b, c] : ball) {
    const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    faces.insert(faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return faces;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Place& place) {
  return BevelBox(size, 0, color, place);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 size, float bevel, Color color, const Place& place) {
  BeginShape();
  const Vec3 half = size * 0.5F;
  // Stays below half the shortest side so that the flat sides keep some area; a box without
  // thickness gets no bevel.
  bevel = std::min(bevel, 0.99F * std::min({half.x, half.y, half.z}));
  // The corner toward `signs` of the side that looks along `axis`.
  const auto corner = [&](int axis, Vec3 signs) { return signs * (half - bevel + OnAxis(axis, {bevel, 0, 0})); };
  for (int axis = 0; axis < 3; ++axis) {
    // With size 2 and bevel 0.2, the corner toward (1, 1, 1) lies at (1, 0.8, 0.8) on the x side
    // and at (0.8, 1, 0.8) on the y side.
    const auto own = [&](float x, float y, float z) { return corner(axis, OnAxis(axis, {x, y, z})); };
    const auto next = [&](float x, float y, float z) { return corner((axis + 1) % 3, OnAxis(axis, {x, y, z})); };
    for (const float s : {-1.0F, 1.0F}) {
      // The sign of z follows `s`, which reverses the winding for the opposite side, so both face
      // outward.
      AddFace({own(s, -1, -s), own(s, 1, -s), own(s, 1, s), own(s, -1, s)}, color);
      if (bevel <= 0) continue;
      // Strips that join this side to those of the next axis alone; in this way each of the 12
      // edges is visited once.
      for (const float t : {-1.0F, 1.0F}) {
        AddOutwardFace({own(s, t, -1), own(s, t, 1), next(s, t, 1), next(s, t, -1)}, color);
      }
    }
  }
  for (int i = 0; bevel > 0 && i < 8; ++i) {
    const Vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    AddOutwardFace({corner(0, signs), corner(1, signs), corner(2, signs)}, color);
  }
  return Move(place);
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Place& place, int sides) {
  const int bands = std::max(3, sides * 2 / 3);
  std::vector<Vec2> profile{{0, -radius}};
  for (int band = 1; band < bands; ++band) {
    const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  // Set exactly on the axis: a computed sine of pi is not quite 0, and JoinRings knows a pole only
  // by equal positions.
  profile.emplace_back(0, radius);
  Lathe(profile, color, {}, sides);
  // Has to come before Move, while the centre is at the origin and a position is also a direction.
  for (std::size_t i = _firstVertex; i < _mesh.vertices.size(); ++i) {
    _mesh.vertices[i].normal = glm::normalize(_mesh.vertices[i].position);
  }
  return Move(place);
}

MeshBuilder& MeshBuilder::Blob(float radius, Color color, const Place& place, bool fine) {
  BeginShape();
  for (const auto& [a, b, c] : fine ? Subdivided(Icosahedron()) : Icosahedron()) {
    AddOutwardFace({a * radius, b * radius, c * radius}, color);
  }
  return Move(place);
}

// The profile ends where it began, which closes the tube. Its six sides meet at 60 degrees, whose
// cosine of 0.5 is below kCreaseCosine, so Lathe leaves hard edges for Smooth to round.
MeshBuilder& MeshBuilder::Torus(float radius, float thickness, Color color, const Place& place, int sides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= kTorusTubeSides; ++i) profile.push_back(Vec2(radius, 0) + Spoke(i, kTorusTubeSides) * thickness);
  return Lathe(profile, color, place, sides).Smooth();
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, Color color, const Place& place) {
  BeginShape();
  const std::vector<Vec2> corners = Anticlockwise(outline);
  const float z = depth / 2;
  for (const Vec2 corner : corners) _mesh.vertices.push_back({Vec3(corner, z), kForward, color});
  // Triangulate counts corners from 0, so they are shifted past the vertices of earlier shapes.
  for (const std::uint32_t corner : Triangulate(corners)) _mesh.indices.push_back(corner + _firstVertex);
  // Makes the second cap from the first. It must run before the side faces are added, or they
  // would be copied too.
  MirrorZ();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    AddFace({{from, -z}, {to, -z}, {to, z}, {from, z}}, color);
  }
  return Move(place);
}

MeshBuilder& MeshBuilder::Block(Vec3 size, Color color, const Place& place) {
  // Lifted by half its height first, so that the scale and turn of `place` act about the middle of
  // the base.
  return Box(size, color, {.at = {0, size.y / 2, 0}}).Move(place);
}

MeshBuilder& MeshBuilder::Prism(Vec3 size, Color color, const Place& place) {
  return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, color, place);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 size, Color color, const Place& place) {
  // The outline is drawn with z in the role of x, and the turn then brings it round. `place` is
  // applied after that, in the wedge's final axes.
  return Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x, color, {.turn = {0, -90, 0}})
      .Move(place);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color, const Place& place, int sides) {
  return Frustum(radius, radius, height, color, place, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, const Place& place, int sides) {
  return Lathe({{0, 0}, {radius, 0}, {0, height}}, color, place, sides);
}

MeshBuilder& MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, Color color, const Place& place,
                                  int sides) {
  return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, color, place, sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Place& place, int sides) {
  BeginShape();
  const auto addRing = [&](std::size_t point, Vec2 normal) {
    const Vec2 at = profile[point];
    for (int i = 0; i <= sides; ++i) {
      const Vec2 spoke = Spoke(i, sides);
      _mesh.vertices.push_back({{spoke.x * at.x, at.y, spoke.y * at.x},
                                {spoke.x * normal.x, normal.y, spoke.y * normal.x},
                                color,
                                Vec2(i, point) / Vec2(sides, profile.size() - 1)});
    }
  };
  for (std::size_t piece = 0; piece + 1 < profile.size(); ++piece) {
    const Vec2 normal = JointNormal(profile, piece, piece - 1);
    // Reuses the previous ring where the shading runs on, and adds a second one at a crease. A
    // cylinder of 10 sides has three pieces that meet at right angles, hence 6 rings of 11
    // vertices and 40 triangles.
    if (piece == 0 || normal != JointNormal(profile, piece - 1, piece)) addRing(piece, normal);
    addRing(piece + 1, JointNormal(profile, piece, piece + 1));
    JoinRings(sides);
  }
  return Move(place);
}

MeshBuilder& MeshBuilder::Span(Vec3 corner, Vec3 opposite, Color color) {
  // The absolute value lets the corners come in any order.
  return Box(glm::abs(opposite - corner), color, {.at = (corner + opposite) * 0.5F});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  return Box({section, glm::distance(from, to)}, color)
      .Transform(Compose((from + to) * 0.5F, LookRotation(to - from), kOne));
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  return Tube({from, to}, radius, color, sides);
}

// Needs at least two points; `at(1)` throws otherwise.
MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& points, float radius, Color color, int sides) {
  BeginShape();
  Quat frame = LookRotation(points.at(1) - points[0]);
  std::vector<Vec3> start, end;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // An end point stands in for its missing neighbour, so one difference is zero there. Elsewhere
    // the sum of both directions halves the bend, and the ring sits evenly between the two
    // segments.
    const Vec3 before = points[i == 0 ? i : i - 1], after = points[std::min(i + 1, points.size() - 1)];
    // Carrying the frame along the curve keeps the tube from twisting.
    frame = FromToRotation(frame * kForward, Normalized(points[i] - before) + Normalized(after - points[i])) * frame;
    end.clear();
    for (int side = 0; side <= sides; ++side) {
      // The spokes run backwards because these rings turn from x to y about z, while Lathe's turn
      // from x to z about y. Otherwise JoinRings would face the triangles inward.
      const Vec3 normal = frame * Vec3(Spoke(sides - side, sides), 0);
      _mesh.vertices.push_back({points[i] + normal * radius, normal, color});
      if (side < sides) end.push_back(_mesh.vertices.back().position);
    }
    if (i == 0) {
      start = end;
    } else {
      JoinRings(sides);
    }
  }
  // Both end rings run the same way round, so one is reversed to make the caps face away from each
  // other.
  std::ranges::reverse(end);
  AddFace(start, color);
  AddFace(end, color);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Place& place) {
  const Vec2 half = size * 0.5F;
  return Face({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, color)
      .Move(place);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, Color color, const Place& place) {
  const Vec2 half = size * 0.5F;
  return Face({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}, color)
      .Move(place);
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const Place& place, int sides) {
  // The profile runs inward so that its normal points up; from the axis outward it would point
  // down.
  return Lathe({{radius, 0}, {0, 0}}, color, place, sides);
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, Color color) {
  BeginShape();
  AddFace(corners, color);
  return *this;
}

// Gives the face its own vertices, so its normal is not shared, and fans triangles out from corner
// 0, which is why the polygon must be convex. The first three corners set the normal; if they lie
// on one line, up is used, as a zero vector cannot be normalised. Fewer than three corners throw.
// It begins no shape, so many faces can form one.
void MeshBuilder::AddFace(const std::vector<Vec3>& corners, Color color) {
  constexpr std::array<Vec2, 4> kQuadUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  const Vec3 normal = glm::cross(corners.at(1) - corners[0], corners.at(2) - corners[0]);
  const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
  for (std::uint32_t i = 0; i < corners.size(); ++i) {
    _mesh.vertices.push_back({corners[i], normal == kZero ? kUp : glm::normalize(normal), color, kQuadUvs[i % 4]});
    if (i >= 2) _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

void MeshBuilder::AddOutwardFace(std::vector<Vec3> corners, Color color) {
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  // A normal that points back toward the origin means the corners run the wrong way round. This
  // holds only before the shape is moved.
  if (glm::dot(normal, corners[0]) < 0) std::ranges::reverse(corners);
  AddFace(corners, color);
}

void MeshBuilder::JoinRings(int sides) {
  const auto upper = static_cast<std::uint32_t>(_mesh.vertices.size() - sides - 1);
  const std::uint32_t lower = upper - sides - 1;
  const auto isPoint = [&](std::uint32_t ring) {
    return _mesh.vertices[ring].position == _mesh.vertices[ring + 1].position;
  };
  // A step between rings is a quad of two triangles. Where a ring has shrunk to a point, the
  // triangle with an edge on it is left out, so a cap of 10 sides takes 10 triangles and not 20.
  for (int i = 0; i < sides; ++i) {
    if (!isPoint(upper)) _mesh.indices.insert(_mesh.indices.end(), {lower + i, upper + i, upper + i + 1});
    if (!isPoint(lower)) _mesh.indices.insert(_mesh.indices.end(), {lower + i, upper + i + 1, lower + i + 1});
  }
}

}  // namespace engine
