#pragma once

#include <span>
#include <vector>

#include "engine/render/batches.h"
#include "engine/render/gl/gpu_meshes.h"
#include "engine/render/gl/gpu_textures.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/surface_programs.h"
#include "engine/render/renderer.h"
#include "engine/render/shot.h"

namespace engine {

/// Undoes whatever a pass has left switched on.
void ResetGlState();

/// Draws meshes with light and shadow.
class WorldPainter {
 public:
  /// Leaves the target resolved and bound. The `covered` rows are left as cleared.
  RenderStatistics Paint(const Shot& shot, const RenderTarget& target, CoveredRows covered = {});

  GpuTextures& Textures() { return _textures; }
  /// Meshes and textures uploaded since the last call.
  int TakeUploads() { return _meshes.TakeUploads() + _textures.TakeUploads(); }
  /// Frees the copies of meshes and textures that are gone.
  void ForgetUnused();

 private:
  void PaintShadows(std::span<const Batch> casters);
  void PaintView(std::span<const Batch> seen, bool hasSky);
  void PaintSky();
  void Draw(std::span<const Batch> batches, SurfacePass pass);
  void Draw(const Batch& batch, SurfacePass pass);

  SurfacePrograms _programs;
  GpuMeshes _meshes;
  GpuTextures _textures;
  ShadowMap _shadowMap;
  GlBuffer _frameValues;
  GlBuffer _instanceValues;
  GlVertexArray _noVertices;
  std::vector<Instance> _instances;
  RenderStatistics _statistics;
  const SurfaceProgram* _lastProgram = nullptr;
};

}  // namespace engine
