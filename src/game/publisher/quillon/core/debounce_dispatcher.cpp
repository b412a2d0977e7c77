/*
 * Holds a dispatched action back for a fixed time, with a count that tells the latest dispatch and
 * a flag that keeps a run from repeating.
 */
#include "game/publisher/quillon/core/debounce_dispatcher.h"

#include <utility>

#include "engine/core/failure.h"

namespace game {

using namespace engine;

constexpr float kMillisecond = 0.001F;

DebounceDispatcher::~DebounceDispatcher() {
  // An exception from the action must not leave the destructor.
  Guarded([this] { RunOwed(); });
}

void DebounceDispatcher::Dispatch(Callback<> debouncedAction) {
  _prevDebouncedAction = debouncedAction;
  _owed = true;
  StartAsync(*this, RunUnlessReplaced(std::move(debouncedAction), ++_dispatchCount));
}

Task DebounceDispatcher::RunUnlessReplaced(Callback<> action, std::uint64_t number) {
  co_await Delay(static_cast<float>(_debounceMs) * kMillisecond);
  // Of lambdas A and B, A finds the count at 2 and does nothing, and B runs. With one method
  // dispatched twice, the first wait runs it and the second finds nothing owed.
  if (number == _dispatchCount || action.IsSameMethod(_prevDebouncedAction)) RunOwed();
}

void DebounceDispatcher::RunOwed() {
  if (!std::exchange(_owed, false)) return;
  // Copied because the action may dispatch again and replace the member while it runs; the flag,
  // already cleared, then marks that new dispatch.
  const Callback<> action = _prevDebouncedAction;
  action();
}

}  // namespace game
