#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/entity.h"

namespace engine {

namespace detail {

struct PromiseBase {
  struct ResumeCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
      return ended.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const {}
  void TakeResult() const {}
};

struct RoutineState;

}  // namespace detail

/// A coroutine that gives a `T`. It does nothing until it is awaited or started. Take its parameters by value, and
/// never write one as a capturing lambda: the captures would die at the first wait.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::Promise<T> {
    TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  TaskOf(TaskOf&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  TaskOf& operator=(TaskOf&&) = delete;
  ~TaskOf() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return _frame.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _frame.promise().caller = caller;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    return _frame.promise().TakeResult();
  }

 private:
  explicit TaskOf(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

using Task = TaskOf<void>;

/// A started task. Dropping this does not stop it.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  /// It is not resumed again. Harmless when it has ended or was never started.
  void Stop();

 private:
  std::weak_ptr<detail::RoutineState> _state;
};

/// Runs `task` up to its first wait and leaves the rest to the frame loop. It ends early only with its owner.
Routine StartAsync(const Entity& owner, Task task);

/// What a task awaits to let the frame loop go on. Routines resume in the order in which they began to wait.
struct [[nodiscard]] Wait {
  enum class Stage : std::uint8_t { kPhysicsStep, kUpdate, kEndOfFrame };

  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

  Stage stage = Stage::kUpdate;
  std::int64_t firstFrame = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
/// The end of this frame, after drawing; from there, the end of the next.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// In game time, and no earlier than the next frame.
Wait Delay(float seconds);
/// On the wall clock, and no earlier than the next frame.
Wait DelayRealTime(double seconds);
/// Asks at once and then every frame.
Wait WaitUntil(std::function<bool()> condition);
/// Runs the tasks side by side. A failure of one is logged.
Task WhenAll(std::vector<Task> tasks);
/// A task that waits `seconds` of game time and then acts: `StartAsync(After(0.3F, [this] { Show(); }))`.
Task After(float seconds, std::function<void()> action);

}  // namespace engine
