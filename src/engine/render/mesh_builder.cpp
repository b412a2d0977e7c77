/*
 * Builds a mesh out of parts. Each added part is appended to one growing mesh and becomes the last
 * shape, the range from _firstVertex and _firstIndex to the end; the calls that move, copy, colour
 * or reshape work on that range. Copies join it, so later calls act on them together, and All
 * widens it to the whole mesh. Build hands out a checked copy.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Corners closer than the inverse of this count as one.
constexpr float kWeldsPerUnit = 997;

std::tuple<int, int, int> WeldKey(Vec3 position) {
  const Vec3 cell = glm::round(position * kWeldsPerUnit);
  return {static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z)};
}

/// The lowest height among `vertices`, and how far above it the highest lies.
std::pair<float, float> HeightRange(std::span<const Vertex> vertices) {
  float low = std::numeric_limits<float>::max();
  float high = -low;
  for (const Vertex& vertex : vertices) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  // A level shape gets a tiny height instead of 0, since callers divide by it.
  return {low, std::max(high - low, std::numeric_limits<float>::epsilon())};
}

}  // namespace

float Scatter(int seed) {
  auto bits = static_cast<std::uint32_t>(seed) + 0x9E3779B9U;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
  bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
  // The low 16 bits, 0 to 65535, are spread over -1 to 1.
  return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 0xFFFF * 2 - 1;
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Place& place, Color tint) {
  BeginShape();
  for (Vertex vertex : part.vertices) {
    const Color own = vertex.color;
    vertex.color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    _mesh.vertices.push_back(vertex);
  }
  // The part's indices count from 0 and are shifted to where its vertices now begin.
  for (const std::uint32_t index : part.indices) _mesh.indices.push_back(index + _firstVertex);
  return Move(place);
}

MeshBuilder& MeshBuilder::Add(const MeshPtr& part, const Place& place, Color tint) {
  return Add(*part, place, tint);
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& part, const Place& place, Color tint) {
  return Add(part._mesh, place, tint);
}

MeshBuilder& MeshBuilder::All() {
  _firstVertex = 0;
  _firstIndex = 0;
  return *this;
}

MeshBuilder& MeshBuilder::Move(const Place& place) {
  return Transform(Compose(place.at, FromEuler(place.turn), place.scale));
}

MeshBuilder& MeshBuilder::MirrorX() {
  return Copy(1, [](float) { return Place{.scale = {-1, 1, 1}}; });
}

MeshBuilder& MeshBuilder::MirrorZ() {
  return Copy(1, [](float) { return Place{.scale = {1, 1, -1}}; });
}

// The count includes the shape itself: 4 adds three copies, at step, 2 * step and 3 * step.
MeshBuilder& MeshBuilder::Repeat(int count, Vec3 step) {
  return Copy(count - 1, [step](float copy) { return Place{.at = step * copy}; });
}

MeshBuilder& MeshBuilder::Around(int count) {
  return Copy(count - 1, [count](float copy) { return Place{.turn = {0, 360 * copy / count, 0}}; });
}

MeshBuilder& MeshBuilder::Gradient(Color bottom, Color top) {
  const auto [low, height] = HeightRange(std::span(_mesh.vertices).subspan(_firstVertex));
  return Paint([&](const Vertex& vertex) { return Lerp(bottom, top, (vertex.position.y - low) / height); });
}

MeshBuilder& MeshBuilder::ShadeFoot(float factor) {
  // A factor of 0.6 gives 0.6 at the foot, 0.8 halfway up and 1 at the top.
  const auto [low, height] = HeightRange(std::span(_mesh.vertices).subspan(_firstVertex));
  return Paint(
      [&](const Vertex& vertex) { return vertex.color.Shaded(Lerp(factor, 1, (vertex.position.y - low) / height)); });
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(const Vertex&)>& paint) {
  for (Vertex& vertex : std::span(_mesh.vertices).subspan(_firstVertex)) vertex.color = paint(vertex);
  return *this;
}

MeshBuilder& MeshBuilder::Jitter(float amount, int seed) {
  for (Vertex& vertex : std::span(_mesh.vertices).subspan(_firstVertex)) {
    const auto [x, y, z] = WeldKey(vertex.position);
    // Hashed from the place and not the index, so that corners that meet there move together and
    // no gap opens. The shift by 2 leaves room for corner + 2 in an int.
    const auto corner = static_cast<int>((x * 73856093U ^ y * 19349663U ^ z * 83492791U ^ seed * 2654435761U) >> 2);
    vertex.position += Vec3(Scatter(corner), Scatter(corner + 1), Scatter(corner + 2)) * amount;
  }
  return Flat();
}

MeshBuilder& MeshBuilder::Flat() {
  const Mesh shape = LastShape();
  _mesh.vertices.resize(_firstVertex);
  _mesh.indices.resize(_firstIndex);
  for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
    Vertex corners[3];
    for (std::size_t i = 0; i < 3; ++i) corners[i] = shape.vertices[shape.indices[first + i]];
    // The edges are normalized first, so that the product of very small ones does not vanish. A
    // triangle without area keeps its normals.
    const Vec3 normal = glm::cross(Normalized(corners[1].position - corners[0].position),
                                   Normalized(corners[2].position - corners[0].position));
    for (Vertex& corner : corners) {
      if (normal != kZero) corner.normal = glm::normalize(normal);
      _mesh.indices.push_back(_mesh.vertices.size());
      _mesh.vertices.push_back(corner);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
  const auto vertices = std::span(_mesh.vertices).subspan(_firstVertex);
  // Corners in one place share a normal but are not merged, so their colours and uvs may differ.
  // Where normals cancel out, as on the two sides of a sheet, each keeps its own.
  std::map<std::tuple<int, int, int>, Vec3> sums;
  for (const Vertex& vertex : vertices)
    sums.try_emplace(WeldKey(vertex.position), kZero).first->second += vertex.normal;
  for (Vertex& vertex : vertices) {
    const Vec3 normal = Normalized(sums[WeldKey(vertex.position)]);
    if (normal != kZero) vertex.normal = normal;
  }
  return *this;
}

MeshBuilder& MeshBuilder::TwoSided() {
  const Mesh shape = LastShape();
  const std::size_t firstBack = _mesh.vertices.size();
  for (Vertex vertex : shape.vertices) {
    vertex.normal = -vertex.normal;
    _mesh.vertices.push_back(vertex);
  }
  // Read backwards, each triangle turns to face the other way: (0, 1, 2) becomes (2, 1, 0).
  for (auto index = shape.indices.rbegin(); index != shape.indices.rend(); ++index) {
    _mesh.indices.push_back(*index + firstBack);
  }
  return *this;
}

MeshBuilder& MeshBuilder::BlendTo(const MeshBuilder& pose) {
  // Vertices are matched by index and only their number is checked, so the pose has to be built by
  // the same steps. Parts added afterwards would leave the offsets too short, and ShareMesh would
  // throw.
  if (pose._mesh.vertices.size() != _mesh.vertices.size()) {
    throw std::invalid_argument("A blend shape must be made of the same shapes as its mesh");
  }
  BlendShape& shape = _mesh.blendShapes.emplace_back();
  for (std::size_t i = 0; i < _mesh.vertices.size(); ++i) {
    shape.positionOffsets.push_back(pose._mesh.vertices[i].position - _mesh.vertices[i].position);
    shape.normalOffsets.push_back(pose._mesh.vertices[i].normal - _mesh.vertices[i].normal);
  }
  return *this;
}

MeshPtr MeshBuilder::Build(std::string name) const {
  Mesh mesh = _mesh;
  mesh.name = std::move(name);
  return ShareMesh(std::move(mesh));
}

void MeshBuilder::BeginShape() {
  _firstVertex = _mesh.vertices.size();
  _firstIndex = _mesh.indices.size();
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  const bool mirrors = glm::determinant(axes) < 0;
  // The cofactors turn normals as the inverse transpose does, and exist even when a scale is 0.
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
  for (Vertex& vertex : std::span(_mesh.vertices).subspan(_firstVertex)) {
    vertex.position = TransformPoint(matrix, vertex.position);
    // A mirroring matrix gives cofactors of the opposite sign, hence the minus below. A scale of
    // (2, 1, 1) has the cofactors (1, 2, 2), which tilt a slope's normal away from x.
    const Vec3 normal = cofactors * vertex.normal;
    if (normal != kZero) vertex.normal = glm::normalize(mirrors ? -normal : normal);
  }
  // Mirroring turns the winding inside out; the reversed order puts it right.
  if (mirrors) std::reverse(_mesh.indices.begin() + static_cast<std::ptrdiff_t>(_firstIndex), _mesh.indices.end());
  return *this;
}

MeshBuilder& MeshBuilder::Copy(int copies, const std::function<Place(float)>& placeOf) {
  // A copy, as Add grows the very vectors the shape lies in.
  const Mesh shape = LastShape();
  const std::pair start(_firstVertex, _firstIndex);
  for (int copy = 1; copy <= copies; ++copy) Add(shape, placeOf(static_cast<float>(copy)));
  // The range starts at the original again, so Repeat(3, step).MirrorX() mirrors all three.
  std::tie(_firstVertex, _firstIndex) = start;
  return *this;
}

Mesh MeshBuilder::LastShape() const {
  Mesh shape;
  shape.vertices.assign(_mesh.vertices.begin() + static_cast<std::ptrdiff_t>(_firstVertex), _mesh.vertices.end());
  for (const std::uint32_t index : std::span(_mesh.indices).subspan(_firstIndex)) {
    // Counted from 0 again, as Add expects.
    shape.indices.push_back(index - _firstVertex);
  }
  return shape;
}

}  // namespace engine
