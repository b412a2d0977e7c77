/*
 * Keeps the one live Runtime and drives its frames. A frame runs input, then the physics steps
 * that are due, then updates, drawing, destruction and any change of scene. Slots are made on
 * first use through `Current()`, and those that are frame systems run in each stage in the order
 * they were made.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/clock.h"
#include "platform/platform.h"
#include "engine/async/scheduler.h"
#include "engine/core/failure.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_player.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(platform::PlatformOptions options, std::uint64_t seed) {
  if (current != nullptr) throw std::logic_error("The previous Runtime has not ended");
  _platform = std::make_unique<platform::Platform>(std::move(options));
  // Must precede `Random()`, which finds its slot through `Current()`, and that throws while this
  // is null.
  current = this;
  Random() = RandomStream(seed);
}

Runtime::~Runtime() {
  Retire();
  // These are emptied while the slots still stand, so what they release can still reach other
  // slots.
  Slot<Scheduler>().Clear();
  Slot<TweenPlayer>().Clear();
  Slot<World>().Clear();
  while (!_ownedSlots.empty()) {
    const OwnedSlot newest = std::move(_ownedSlots.back());
    _ownedSlots.pop_back();
    // The entry is nulled before `newest` is deleted at the end of the pass. A destructor that
    // asks for this slot gets a new one, which the loop then frees too.
    std::replace(_slots.begin(), _slots.end(), newest.get(), static_cast<void*>(nullptr));
  }
  _platform.reset();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (current == nullptr) throw std::logic_error("No Runtime exists");
  return *current;
}

void Runtime::Step(std::span<const platform::InputEvent> events, const std::function<void()>& draw) {
  // The references hold for the whole frame: slots live on the heap, and growing `_slots` moves
  // only pointers.
  World& world = Slot<World>();
  Scheduler& scheduler = Slot<Scheduler>();
  ++_frame;

  Input().BeginFrame(events);
  Guarded([this] { _platform->Poll(); });
  RunStage(&FrameSystem::OnWidgetInput);
  RunStage(&FrameSystem::OnWorldInput);

  // Integer division spreads 50 steps over 60 frames: frame 1 gives 50 / 60 = 0 and no step, frame
  // 2 gives 100 / 60 = 1 and the first, frame 6 reaches 5, and frame 7 has none again.
  for (; _physicsSteps < _frame * kPhysicsStepsPerSecond / kFramesPerSecond; ++_physicsSteps) {
    world.Run(Component::Tick::kFixedUpdate);
    RunStage(&FrameSystem::OnPhysicsStep);
    scheduler.Resume(Wait::Stage::kPhysicsStep);
  }

  world.StartComponents();
  world.Run(Component::Tick::kUpdate);
  Slot<TweenPlayer>().Step();
  scheduler.Resume(Wait::Stage::kUpdate);
  RunStage(&FrameSystem::OnAnimate);
  // What woke during this frame starts before it is seen.
  world.StartComponents();
  world.Run(Component::Tick::kLateUpdate);
  RunStage(&FrameSystem::OnCameras);
  RunStage(&FrameSystem::OnPresent);

  if (draw) draw();

  scheduler.Resume(Wait::Stage::kEndOfFrame);
  world.DestroyDoomed();
  Slot<Scenes>().ChangeIfAsked();
  world.FreeDestroyed();
  _platform->Commit();
}

void Runtime::SetScreenPixels(int width, int height) {
  // At least 1, so that `ScreenAspect` never divides by zero.
  _pixelWidth = std::max(width, 1);
  _pixelHeight = std::max(height, 1);
}

std::size_t Runtime::NextSlotIndex() {
  // Outlives any Runtime, as do the indices that `GetSlot` keeps for each type, so a type has the
  // same index in the next Runtime.
  static std::size_t count = 0;
  return count++;
}

void Runtime::FillSlot(std::size_t index, OwnedSlot value) {
  if (index >= _slots.size()) _slots.resize(index + 1);
  // Taken before the move below, which empties `value`.
  _slots[index] = value.get();
  _ownedSlots.push_back(std::move(value));
}

void Runtime::RunStage(void (FrameSystem::*stage)()) {
  // By index: a stage may bring a new system into being.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    Guarded([&] { (_systems[i]->*stage)(); });
  }
}

platform::Platform& Device() {
  return Runtime::Current().GetPlatform();
}

double GameTime() {
  // Frame 90 gives 1.5, however long the frames really took.
  return static_cast<double>(Runtime::Current().Frame()) / kFramesPerSecond;
}

double RealTime() {
  return Device().GetClock().Seconds();
}

}  // namespace engine
