/*
 * Takes the six clip planes from the rows of a view-projection matrix and tests boxes against
 * each.
 */
#include "engine/render/frustum.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
  const Vec3 center = box.Center();
  const Vec3 reach = box.Size() * 0.5F;
  return std::ranges::all_of(_planes, [&](Vec4 plane) {
    const Vec3 normal(plane);
    // This is the box corner furthest along the normal; if even that is behind the plane, the
    // whole box is.
    const float deepest = glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), reach);
    return deepest + std::max(glm::dot(normal, sweep), 0.0F) >= 0;
  });
}

}  // namespace engine
