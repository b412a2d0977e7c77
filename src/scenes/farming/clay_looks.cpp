/*
 * Builds a clay pit, a wet clay block and a fired brick for each wall brick look, coloured from
 * the wall brick's own mesh. Each pass of the loop adds one entry to each of four lists in the
 * manager, so an index stands for the same look in all of them. The wall brick itself is listed by
 * name, under which its mesh is registered.
 */
#include "scenes/farming/clay_looks.h"

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/assets.h"
#include "game/farming/farming_blocks_manager.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;

namespace {

MeshPtr PitModel(Color clay) {
  constexpr int kLumps = 7;
  MeshBuilder m;
  // Keep this mound first: it has the plain `clay`, while the blobs on it are tinted, and a mesh's
  // first vertex stands for its colour.
  m.Lathe({{1.4F, 0}, {1.25F, 0.14F}, {0.8F, 0.24F}, {0, 0.3F}}, clay, {}, 12).Jitter(0.04F);
  m.Blob(0.6F, clay.Shaded(1.05F), {.at = kUp * 0.3F, .scale = {1, 0.85F, 1}}, true).Jitter(0.05F);
  for (int lump = 0; lump < kLumps; ++lump) {
    const Vec3 at = AngleAxis(360.0F * lump / kLumps, kUp) * Vec3(0.72F + 0.15F * Scatter(lump), 0.2F, 0);
    m.Blob(0.3F + 0.06F * Scatter(lump + kLumps), Vary(clay, lump), {.at = at, .scale = {1, 0.75F, 1}})
        .Jitter(0.04F, lump);
  }
  return m.Build("Clay pit");
}

MeshPtr ClayBlockModel(Color clay) {
  return MeshBuilder().BevelBox({0.66F, 0.3F, 0.44F}, 0.1F, clay).Jitter(0.02F).Build("Clay block");
}

MeshPtr FiredBrickModel(Color color) {
  return MeshBuilder().BevelBox({0.8F, 0.26F, 0.36F}, 0.045F, color).Build("Fired brick");
}

}  // namespace

void FillFarmingBlocks(game::FarmingBlocksManager& blocks) {
  for (const MeshPtr& wallBrick : BrickModels()) {
    // Needs a wall brick with at least one vertex.
    const Color fired = wallBrick->vertices.front().color;
    const Color wet = Lerp(fired, palette::kClay, 0.15F).Shaded(0.88F);
    Slot<Assets>().Register(wallBrick->name, [wallBrick] { return wallBrick; });
    blocks._blocksMesh.push_back(wallBrick->name);
    blocks._clayPitMesh.push_back(PitModel(wet));
    blocks._clayBlocksMesh.push_back(ClayBlockModel(wet));
    blocks._brickPrefabMesh.push_back(FiredBrickModel(fired));
  }
}

}  // namespace scenes
