#pragma once

#include <optional>

#include "engine/core/signal.h"

namespace game {

/// The rule that every tool follows: no input while a popup has the focus. Hold one as a member; it stops with its
/// holder.
class FocusWatch {
 public:
  struct Handlers {
    engine::Callback<> pause;
    engine::Callback<> resume;
  };

  /// Listens from now on, and pauses at once under a popup that is already open. Replaces an earlier start.
  void Start(const Handlers& handlers = {});
  /// The same after the 300 ms that tools leave for a closing menu.
  void StartSoon(Handlers handlers = {});
  /// Also calls off a start that is still to come. Calls no handler.
  void Stop();
  /// For tools that poll the pointer and need no handlers.
  bool IsPaused() const { return _paused; }

 private:
  std::optional<engine::Entity> _subscription;
  bool _paused = false;
};

}  // namespace game
