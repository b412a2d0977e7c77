/*
 * Times single steps of a launch over a grid of bricks, for the row of sizes listed at the end.
 * The scene is built before the timed loop, and the tweens in it loop forever, so no measured step
 * runs out of movement.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "launch.h"

namespace benchmarks {
namespace {

using namespace engine;

constexpr int kRowLength = 50;

struct Idler : Component {};

/// One frame of a site whose triggers overlap their neighbours. The tweens move triggers, and a tool sweeps over them.
void Frame(benchmark::State& state) {
  const auto objects = state.range(0);
  const auto triggers = state.range(1);
  const auto tweens = state.range(2);
  Launch launch;
  for (int i = 0; i < objects; ++i) {
    // Bricks fill rows of 50 along x, then move on along z: brick 120 stands at (20, 0, 2).
    Object& brick = SceneRoot().AddChild("Brick", {i % kRowLength, 0, i / kRowLength});
    brick.Add<Idler>();
    // Boxes of 1.2 at a spacing of 1 reach into their neighbours.
    brick.Add<BoxCollider>(Vec3(1.2F)).AsTrigger().SetEnabled(i < triggers);
    if (i < tweens) MoveTo(brick, kUp, 1).SetRelative().SetLoops(Tween::kForever, Tween::Loop::kYoyo);
  }
  if (tweens > 0) {
    Object& tool = Object::Create("Tool");
    tool.Add<SphereCollider>(1.0F);
    tool.Add<RigidBody>();
    MoveTo(tool, {kRowLength, 0, 8}, 4).SetLoops(Tween::kForever, Tween::Loop::kYoyo);
  }
  // Two steps go untimed, to keep first-frame work out of the figures.
  launch.Step();
  launch.Step();
  for ([[maybe_unused]] auto iteration : state) launch.Step();
}

BENCHMARK(Frame)
    ->ArgNames({"objects", "triggers", "tweens"})
    ->Args({0, 0, 0})
    ->Args({5000, 0, 0})
    ->Args({5000, 500, 0})
    ->Args({5000, 500, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace benchmarks
