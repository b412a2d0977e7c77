/*
 * Breaks a mesh by repeated plane cuts. Each round takes the chunk with the longest diagonal at
 * the given scale and clips it twice against a randomly tilted plane, the second time with the
 * plane turned round, to get both halves. Clipping gathers the points where edges cross the plane,
 * and their convex outline becomes the face that closes the half. One half replaces the cut chunk
 * and the other is appended.
 */
#include "engine/destruction/fracture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr float kShortestCut = 0.12F;
constexpr float kSlant = 0.4F;
constexpr float kCutOffset = 0.12F;
constexpr float kOutlineGrid = 1e-4F;
constexpr float kBrokenFaceShade = 0.88F;

struct Plane {
  Vec3 point;
  Vec3 normal;

  // Negative on the side that `Below` keeps.
  float Height(Vec3 position) const { return glm::dot(position - point, normal); }
};

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {Lerp(a.position, b.position, share), Normalized(Lerp(a.normal, b.normal, share)),
          Lerp(a.color, b.color, share), Lerp(a.uv, b.uv, share)};
}

// A fan around the first corner, so the polygon must be convex: four corners give the triangles 0
// 1 2 and 0 2 3. Fewer than three corners add nothing, as for a triangle wholly above the plane.
void AddPolygon(Mesh& mesh, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

/// The convex outline of points in a plane, wound to face along `normal`.
std::vector<Vertex> Outline(std::vector<Vertex> points, Vec3 normal) {
  const Vec3 across = LookRotation(normal) * kRight;
  const Vec3 along = glm::cross(normal, across);
  // On a grid of whole numbers, so that points which nearly coincide cannot be judged two ways.
  const auto cell = [&](const Vertex& point) {
    return std::pair(std::llround(glm::dot(point.position, across) / kOutlineGrid),
                     std::llround(glm::dot(point.position, along) / kOutlineGrid));
  };
  std::ranges::sort(points, {}, cell);
  std::vector<Vertex> outline;
  const auto turnsOutward = [&](const Vertex& next) {
    const auto [x0, y0] = cell(outline[outline.size() - 2]);
    const auto [x1, y1] = cell(outline.back());
    const auto [x2, y2] = cell(next);
    // Equality counts too, which drops points in the middle of a straight edge and repeated ones:
    // for (0,0), (1,0), (2,0) both products are 0 and (1,0) goes.
    return (x1 - x0) * (y2 - y0) <= (y1 - y0) * (x2 - x0);
  };
  // The sorted points are walked forwards for one side of the hull and backwards for the other.
  for (int side = 0; side < 2 && !points.empty(); ++side) {
    const std::size_t start = outline.size();
    for (const Vertex& point : points) {
      while (outline.size() >= start + 2 && turnsOutward(point)) outline.pop_back();
      outline.push_back(point);
    }
    // The end of this side is also the start of the next, so it would appear twice.
    outline.pop_back();
    std::ranges::reverse(points);
  }
  return outline;
}

/// What lies below the plane, closed by a face in it.
Mesh Below(const Mesh& mesh, const Plane& plane) {
  Mesh kept{.name = mesh.name};
  kept.vertices.reserve(mesh.indices.size());
  kept.indices.reserve(mesh.indices.size());
  std::vector<Vertex> rim;
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    std::array<Vertex, 4> corners;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const Vertex& from = mesh.vertices[mesh.indices[first + i]];
      const Vertex& to = mesh.vertices[mesh.indices[first + (i + 1) % 3]];
      const float fromHeight = plane.Height(from.position);
      const float toHeight = plane.Height(to.position);
      if (fromHeight < 0) corners.at(count++) = from;
      // The signs differ beyond this line, so the division below cannot be by zero. Heights of -1
      // and 3 give a share of -1 / -4 = 0.25. A cut triangle has two such edges, hence at most
      // four corners.
      if ((fromHeight < 0) == (toHeight < 0)) continue;
      corners.at(count++) = rim.emplace_back(Between(from, to, fromHeight / (fromHeight - toHeight)));
    }
    AddPolygon(kept, std::span(corners).first(count));
  }
  std::vector<Vertex> face = Outline(std::move(rim), plane.normal);
  for (Vertex& corner : face) {
    // The kept half lies below the plane, so the plane's normal faces out of it.
    corner.normal = plane.normal;
    corner.color = corner.color.Shaded(kBrokenFaceShade);
  }
  AddPolygon(kept, face);
  return kept;
}

int LongestAxis(Vec3 size) {
  return size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
}

}  // namespace

std::vector<MeshPtr> Fracture(const MeshPtr& mesh, Vec3 scale, int count, RandomStream& random) {
  const auto sizeOf = [&](const MeshPtr& chunk) { return glm::abs(chunk->bounds.Size() * scale); };
  std::vector<MeshPtr> chunks{mesh};
  for (int cut = 1; cut < count; ++cut) {
    MeshPtr& largest = *std::ranges::max_element(chunks, {}, [&](const MeshPtr& c) { return glm::length(sizeOf(c)); });
    const int axis = LongestAxis(sizeOf(largest));
    if (sizeOf(largest)[axis] < kShortestCut) break;

    Vec3 normal = random.InsideUnitSphere() * kSlant;
    normal[axis] = 1;
    // The tilt is chosen at the scaled look. As n · (scale * p) equals (n * scale) · p,
    // multiplying by the scale carries the normal into the mesh's own space.
    const Plane plane{largest->bounds.Center() + largest->bounds.Size() * random.Range(-kCutOffset, kCutOffset),
                      Normalized(normal * scale)};
    Mesh lower = Below(*largest, plane);
    Mesh upper = Below(*largest, {plane.point, -plane.normal});
    // A cut that leaves one side empty still uses up its round.
    if (lower.indices.empty() || upper.indices.empty()) continue;
    // `largest` refers into `chunks`, so it is written before `push_back`, which may move the
    // elements.
    largest = ShareMesh(std::move(lower));
    chunks.push_back(ShareMesh(std::move(upper)));
  }
  return chunks;
}

}  // namespace engine
