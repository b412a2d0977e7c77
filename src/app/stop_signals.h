#pragma once

namespace app {

/// From here on, SIGINT and SIGTERM only set `StopSignalled`, so that the game can finish its frame and save.
void CatchStopSignals();
bool StopSignalled();

}  // namespace app
