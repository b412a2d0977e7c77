#include "engine/physics/shape.h"

#include <algorithm>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// Bullet needs some thickness even in a flat box.
constexpr float kMinHalfSize = 0.001F;
/// Contacts within a hull's rounded skin are found many times faster than deeper ones.
constexpr float kHullSkin = 0.04F;

Vec3 FromCenter(const Geometry& geometry, const Vertex& vertex) {
  return vertex.position * geometry.meshScale - geometry.center;
}

/// Up to this many corners a hull keeps them all. A round shape wrapped in fewer comes out as a polygon of eight sides
/// whose edges cut well inside it on a slant.
constexpr std::size_t kMaxWholeHull = 256;

/// Wraps every distinct vertex of a small mesh. Of a larger one it wraps those that lie farthest towards the faces,
/// edges and corners of the mesh's box: 26 at most.
ShapePtr MakeHull(const Geometry& geometry, Vec3 halfSize) {
  std::vector<Vec3> points;
  points.reserve(geometry.mesh->vertices.size());
  for (const Vertex& vertex : geometry.mesh->vertices) {
    const Vec3 point = FromCenter(geometry, vertex) / halfSize;
    if (points.size() <= kMaxWholeHull && std::ranges::find(points, point) == points.end()) points.push_back(point);
  }

  std::vector<Vec3> corners;
  if (points.size() <= kMaxWholeHull) {
    corners = points;
  } else {
    points.clear();
    for (const Vertex& vertex : geometry.mesh->vertices) points.push_back(FromCenter(geometry, vertex) / halfSize);
    for (int i = 0; i < 27; ++i) {
      const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
      if (direction == kZero) continue;
      const Vec3 farthest = std::ranges::max(points, {}, [&](Vec3 point) { return glm::dot(point, direction); });
      if (std::ranges::find(corners, farthest) == corners.end()) corners.push_back(farthest);
    }
  }

  const float skin = std::min({kHullSkin, halfSize.x, halfSize.y, halfSize.z}) * 0.9F;
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(skin);
  for (const Vec3 corner : corners) hull->addPoint(ToBullet(corner * (halfSize - skin)), false);
  hull->recalcLocalAabb();
  return hull;
}

ShapePtr MakeTriangles(const Geometry& geometry) {
  const Mesh& mesh = *geometry.mesh;
  const auto corner = [&](std::size_t index) {
    return ToBullet(FromCenter(geometry, mesh.vertices[mesh.indices[index]]));
  };
  auto triangles = std::make_shared<btTriangleMesh>();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The shape only borrows the triangles, so its deleter keeps them.
  return {new btBvhTriangleMeshShape(triangles.get(), true), [triangles](btCollisionShape* shape) { delete shape; }};
}

}  // namespace

ShapePtr MakeShape(const Geometry& geometry) {
  const Vec3 halfSize = glm::max(geometry.halfSize, kMinHalfSize);
  switch (geometry.kind) {
    case Geometry::Kind::kBox: return std::make_shared<btBoxShape>(ToBullet(halfSize));
    case Geometry::Kind::kSphere: return std::make_shared<btSphereShape>(halfSize.x);
    case Geometry::Kind::kCapsule: return std::make_shared<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
    case Geometry::Kind::kHull: return MakeHull(geometry, halfSize);
    case Geometry::Kind::kMesh: break;
  }
  return MakeTriangles(geometry);
}

btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

Quat RotationOf(const btTransform& transform) {
  const btQuaternion rotation = transform.getRotation();
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine
