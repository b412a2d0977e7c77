#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"

namespace engine {

/// Holds the waiting routines and resumes them for the frame loop.
class Scheduler {
 public:
  /// The routine ends early once `mayGoOn` answers false.
  Routine Start(Task task, std::function<bool()> mayGoOn);
  /// Parks the routine that is running.
  void Suspend(std::coroutine_handle<> waiter, Wait wait);
  void Resume(Wait::Stage stage);
  void Clear();

 private:
  using State = std::shared_ptr<detail::RoutineState>;

  void Run(const State& routine);

  std::array<std::vector<State>, 3> _waiting;  ///< By stage.
  State _running;
};

}  // namespace engine
