#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/signal.h"

namespace game {

/// Batches writes. An action runs a fixed time after it was dispatched, unless another has replaced it by then. Each
/// lambda is another action, so a stream of them runs only its last; a method equals itself, so a stream of it runs as
/// it goes. Declare it after what its action reads: one still waiting at the end of the launch runs then.
class DebounceDispatcher : public engine::Entity {
 public:
  explicit DebounceDispatcher(int debounceMs) : _debounceMs(debounceMs) {}
  ~DebounceDispatcher() override;

  void Dispatch(engine::Callback<> debouncedAction);

 private:
  engine::Task RunUnlessReplaced(engine::Callback<> action, std::uint64_t number);
  void RunOwed();

  int _debounceMs;
  engine::Callback<> _prevDebouncedAction;
  std::uint64_t _dispatchCount = 0;
  bool _owed = false;  ///< Something was dispatched since the last run. Without that, a run would write the same again.
};

}  // namespace game
