#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace engine {

/// Cuts a mesh, as it looks at `scale`, into `count` chunks with slanted, closed faces. They stay where they were in
/// the mesh. There are fewer when the chunks get too small to cut.
std::vector<MeshPtr> Fracture(const MeshPtr& mesh, Vec3 scale, int count, RandomStream& random);

}  // namespace engine
