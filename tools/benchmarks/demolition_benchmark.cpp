/*
 * Times the destruction of a small walled house, frame by frame. Each iteration builds a new
 * launch and house, then either sets off a bomb at a standing block at fixed intervals or
 * collapses every block on the first frame. The frame times of all iterations go into one list,
 * from which the counters are taken.
 */
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/destruction/destructible.h"
#include "engine/destruction/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "launch.h"

namespace benchmarks {
namespace {

using namespace engine;

constexpr int kBlocksPerWall = 4;
constexpr int kPiecesPerBlock = 3;
constexpr int kFrames = 15 * kFramesPerSecond;
constexpr int kFramesPerBlow = 45;

std::vector<Ref<Destructible>> BuildHouse() {
  SceneRoot().AddChild("Ground", {0, -0.5F, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
  const MeshPtr piece = MeshBuilder().BevelBox({1, 1, 0.3F}, 0.03F, {}).Build();
  std::vector<Ref<Destructible>> blocks;
  // The walls share the origin and differ only in heading. Their blocks sit 2.15 out along the
  // wall's own z, so quarter turns close the square.
  for (const float heading : {0.0F, 90.0F, 180.0F, 270.0F}) {
    Object& wall = Object::Create("Wall");
    wall.SetLocalRotation(FromEuler({0, heading, 0}));
    for (int column = 0; column < kBlocksPerWall; ++column) {
      Object& block = wall.AddChild("Block", {static_cast<float>(column) - 1.5F, 0.5F, 2.15F});
      for (int row = 0; row < kPiecesPerBlock; ++row) ShowMesh(block.AddChild("Piece", {0, row, 0}), piece);
      blocks.emplace_back(block.Add<Destructible>())->Initialize();
    }
  }
  return blocks;
}

void StrikeNext(const std::vector<Ref<Destructible>>& blocks) {
  // A Ref that tests false is passed over, so each blow lands on the first block still there. Once
  // none is left, nothing happens.
  const auto standing = std::ranges::find_if(blocks, [](const Ref<Destructible>& block) { return bool(block); });
  if (standing != blocks.end()) SceneRoot().AddChild("Bomb", (*standing)->GetObject().Position()).Add<Bomb>().Explode();
}

void CollapseAll(const std::vector<Ref<Destructible>>& blocks) {
  for (const Ref<Destructible>& block : blocks) {
    block->Activate();
    block->StartCollapse();
  }
}

/// A house of 16 blocks becomes 144 fragments, blow by blow or all at once. The counters are processor time per frame.
void Demolition(benchmark::State& state) {
  const bool atOnce = state.range(0) != 0;
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    Launch launch;
    const std::vector<Ref<Destructible>> blocks = BuildHouse();
    // These two steps come before the clock starts, so their cost stays out of the figures.
    launch.Step();
    launch.Step();
    for (int frame = 0; frame < kFrames; ++frame) {
      // The span covers the blow or collapse as well as the step that follows it.
      const std::clock_t start = std::clock();
      if (atOnce && frame == 0) CollapseAll(blocks);
      if (!atOnce && frame % kFramesPerBlow == 0) StrikeNext(blocks);
      launch.Step();
      milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
  }
  // Read before the sort, while the last entry is still the final frame of the last iteration.
  // Afterwards the last entry is the slowest frame.
  state.counters["last_ms"] = milliseconds.back();
  std::ranges::sort(milliseconds);
  // With 1000 frame times this picks index 990 of the sorted list.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["max_ms"] = milliseconds.back();
}

BENCHMARK(Demolition)->ArgName("at_once")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
