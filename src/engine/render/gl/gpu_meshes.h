#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/mesh.h"

namespace engine {

/// The GL copies of meshes, each kept for as long as its mesh lives.
class GpuMeshes {
 public:
  /// Binds the mesh's vertex array, uploading the mesh the first time.
  void Bind(const MeshPtr& mesh);
  /// The mesh with one normal to each corner, so that it can swell into an outline without cracking at its edges.
  const MeshPtr& Hull(const MeshPtr& mesh);
  void ForgetUnused();
  /// How many meshes and hulls were uploaded since the last call.
  int TakeUploads() { return std::exchange(_uploads, 0); }

 private:
  struct Copy {
    explicit Copy(const Mesh& mesh);

    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    MeshPtr hull;
  };

  Copy& CopyOf(const MeshPtr& mesh);

  std::map<std::weak_ptr<const Mesh>, Copy, std::owner_less<>> _copies;
  int _uploads = 0;
};

}  // namespace engine
