/*
 * Separate trials of mesh merging, coordinate conversion, task timing, ray casts and collider
 * overlaps. The components do not depend on one another; those that report a result do so through
 * the log or through DrawLine.
 */
#include "game/ui/devtools/experiments.h"

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/util/mesh_combine.h"

namespace game {

using namespace engine;

namespace {

constexpr double kTaskWait = 3;
constexpr double kSubtaskWait = 1;
constexpr float kGapShare = 0.1F;
constexpr float kTestRayLength = 10;

/// Shows a line in the world for this frame.
void DrawLine(Vec3 from, Vec3 offset) {
  constexpr Vec2 kSection{0.02F, 0.02F};
  // A zero offset gives the beam no direction to run in.
  if (offset == kZero) return;
  Object& line = Object::Create("Debug line");
  ShowMesh(line, MeshBuilder().Beam(from, from + offset, kSection, Color::Hex(0xFF0000)).Build(line.Name()),
           UnlitMaterial());
  // Unlike DestroyNow, this leaves the object in place long enough to be drawn once, which gives
  // the line its single frame.
  line.Destroy();
}

std::string TimeText() {
  const std::int64_t now = Device().GetClock().UnixMilliseconds();
  const platform::LocalTime time = Device().GetClock().ToLocal(now);
  // The milliseconds come from the raw count: one that ends in 5042 is shown with .042.
  return fmt::format("{:02}:{:02}:{:02}.{:03}", time.hour, time.minute, time.second, now % 1000);
}

// The text is taken by value because the task goes on after the caller's argument is gone; a
// reference would dangle after the first wait.
Task LogLater(std::string text) {
  co_await DelayRealTime(kTaskWait);
  platform::LogInfo(TimeText() + "  " + text);
  co_await DelayRealTime(kSubtaskWait);
  platform::LogInfo("SUBTASK " + TimeText() + "  " + text);
}

}  // namespace

void Test1::Create() const {
  MeshCombine::Combine(_targetRoot ? *_targetRoot : GetObject(), _setMaterial);
}

void Test3::OnUpdate() {
  const Vec3 seen = _host->ToLocal(_subject->Position());
  platform::LogError(fmt::format("({:.2f}, {:.2f}, {:.2f})", seen.x, seen.y, seen.z));
}

void Test4::OnStart() {
  platform::LogInfo(TimeText() + "  START");
  for (const char* text : {"await start", "await next1", "not await", "await next2", "not await2", "await end"}) {
    // No task is awaited, so all six wait side by side. Their first lines come about 3 seconds
    // after the start and the SUBTASK lines about 1 second later, rather than 24 seconds in all.
    StartAsync(LogLater(text));
  }
}

void Test5::Test() {
  const auto hit = Raycast({kZero, kForward}, kTestRayLength);
  platform::LogInfo(hit ? fmt::format("{} at {:.2f}", hit->collider->GetObject().Name(), hit->distance) : "Not hit");
}

void Test5::OnUpdate() {
  const Vec2 drag = Input().PointerPosition() - _lastPointer;
  _lastPointer = Input().PointerPosition();
  // The pointer is recorded even when nothing is held, and the frame of the press is skipped,
  // since its difference may span the jump to where the press landed.
  if (!Input().PointerHeld() || Input().PointerPressed() || drag == Vec2(0)) return;

  const Vec3 step = ConverterXYtoXZ(Vec3(drag, 0)) * _mouseSence;
  const Vec3 from = _sensor->Position();
  const auto hit = Raycast({from, Normalized(step)}, glm::length(step));
  // The ray is as long as the step. If the step is 1 unit and a collider is hit after 0.4, the
  // probe stops at 0.3, a tenth of the step before it.
  _sensor->SetPosition(hit ? hit->point - step * kGapShare : from + step);
  DrawLine(from, step);
}

void Test6::OnUpdate() {
  const Ref<Collider> own = GetObject().Find<Collider>();
  if (!own || !Device().DeveloperToolsVisible()) return;
  const Vec3 position = GetObject().Position();
  std::vector<Ref<Collider>> neighbours(static_cast<std::size_t>(maxNeighbours));
  // The buffer's size caps how many colliders are found. Cutting it to the returned count keeps
  // empty references out of the loop.
  neighbours.resize(static_cast<std::size_t>(OverlapSphere(position, radius, neighbours)));
  // The sphere is centred on this object, so its own collider can be among the results and must
  // not be tested against itself.
  std::erase(neighbours, own);
  for (const Ref<Collider>& neighbour : neighbours) {
    if (const auto way = ComputePenetration(*own, position, *neighbour)) {
      DrawLine(position, way->direction * way->distance);
    }
  }
}

}  // namespace game
