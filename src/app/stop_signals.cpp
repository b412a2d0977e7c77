#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int /*signal*/) { signalled = true; };
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  // A peer that hangs up, or a closed stderr, is a failed write and no reason to die.
  action.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &action, nullptr);
}

bool StopSignalled() {
  return signalled;
}

}  // namespace app
