/*
 * Runs coroutines alongside the frame loop. Starting a task runs it to its first wait, which parks
 * the running routine in the list of its stage; `Resume` then runs on those whose frame has come
 * and whose condition holds. The scheduler owns the routines, while a Routine only observes one,
 * so a routine that has been dropped reads as ended.
 */
#include "engine/async/task.h"

#include <algorithm>
#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/failure.h"
#include "engine/core/runtime.h"

namespace engine {

struct detail::RoutineState {
  bool IsRunning() const { return !stopped && !task.await_ready() && mayGoOn(); }

  Task task;
  std::function<bool()> mayGoOn;
  // The innermost coroutine that is waiting, which may be a task awaited by `task` rather than
  // `task` itself.
  std::coroutine_handle<> resumeAt;
  Wait wait;
  bool stopped = false;
};

bool Routine::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void Routine::Stop() {
  if (const auto state = _state.lock()) state->stopped = true;
}

Routine Scheduler::Start(Task task, std::function<bool()> mayGoOn) {
  const State routine(new detail::RoutineState{.task = std::move(task), .mayGoOn = std::move(mayGoOn)});
  // With a no-op as its caller, the task hands control back to `Run` when it ends. Its body has
  // not begun yet, and never does if the owner is already gone.
  routine->resumeAt = routine->task.await_suspend(std::noop_coroutine());
  if (routine->IsRunning()) Run(routine);
  return Routine(routine);
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait) {
  // Relies on `_running`, so a Wait may only be awaited by a routine that `Run` has resumed.
  _waiting.at(static_cast<std::size_t>(wait.stage)).push_back(_running);
  _running->resumeAt = waiter;
  _running->wait = std::move(wait);
}

void Scheduler::Resume(Wait::Stage stage) {
  std::vector<State>& waiting = _waiting.at(static_cast<std::size_t>(stage));
  const std::int64_t frame = Runtime::Current().Frame();
  // Routines that begin to wait during this pass land behind `count` and are left for the next one.
  const std::size_t count = waiting.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Moving out leaves a null that is erased after the loop. A routine that must wait longer
    // returns to its own slot, which keeps the order; one that was stopped or lost its owner is
    // released.
    const State routine = std::move(waiting[i]);
    if (!routine->IsRunning()) continue;
    Guarded([&] {
      const Wait& wait = routine->wait;
      if (frame >= wait.firstFrame && (!wait.condition || wait.condition())) {
        Run(routine);
      } else {
        waiting[i] = routine;
      }
    });
  }
  std::erase(waiting, nullptr);
}

void Scheduler::Clear() {
  _waiting = {};
}

void Scheduler::Run(const State& routine) {
  // A routine may start another, which nests this call; the outer one must be back in place before
  // it parks itself.
  State outer = std::exchange(_running, routine);
  routine->resumeAt.resume();
  _running = std::move(outer);
  // Rethrows what escaped from the task, inside the guard, so that it does not reach the frame
  // loop.
  if (routine->task.await_ready()) Guarded([&] { routine->task.await_resume(); });
}

Routine StartAsync(const Entity& owner, Task task) {
  return Slot<Scheduler>().Start(std::move(task), [handle = owner.GetHandle()] { return handle.IsAlive(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  Slot<Scheduler>().Suspend(waiter, std::move(*this));
}

Wait NextFrame() {
  return Delay(0);
}

Wait EndOfFrame() {
  return {.stage = Wait::Stage::kEndOfFrame};
}

Wait NextPhysicsStep() {
  return {.stage = Wait::Stage::kPhysicsStep};
}

Wait Delay(float seconds) {
  // 0.3F is a hair above 18 frames; the slack keeps it from becoming 19.
  constexpr double kSlack = 1e-3;
  constexpr double kNever = 1e15;
  const double frames = std::ceil(double{seconds} * kFramesPerSecond - kSlack);
  // Half a second is 30 frames and 0.51 seconds 31. Zero and negative delays become one frame, and
  // the upper limit keeps a huge delay within range of the cast.
  return {.firstFrame =
              Runtime::Current().Frame() + static_cast<std::int64_t>(frames > 1 ? std::min(frames, kNever) : 1)};
}

Wait DelayRealTime(double seconds) {
  // A condition is also asked at the moment of awaiting, so without the frame check a delay of 0
  // would not wait at all.
  const std::int64_t next = Runtime::Current().Frame() + 1;
  return {.condition = [next, end = RealTime() + seconds - 1e-6] {
    return Runtime::Current().Frame() >= next && RealTime() >= end;
  }};
}

Wait WaitUntil(std::function<bool()> condition) {
  return {.condition = std::move(condition)};
}

Task WhenAll(std::vector<Task> tasks) {
  // The tasks belong to this local entity, so they end early if the coroutine that waits for them
  // is destroyed.
  const Entity owner;
  std::vector<Routine> routines;
  routines.reserve(tasks.size());
  for (Task& task : tasks) routines.push_back(StartAsync(owner, std::move(task)));
  co_await WaitUntil([&] { return std::ranges::none_of(routines, &Routine::IsRunning); });
}

Task After(float seconds, std::function<void()> action) {
  co_await Delay(seconds);
  action();
}

}  // namespace engine
