#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace playtest {

struct KillTrialResult {
  int kills = 0;
  int killsMidFrame = 0;  ///< Those that fell in a frame with something to save.
  int coins = 0;
  std::vector<std::string> faults;
};

/// Plays a new game for `plots` plots in child processes, each of which dies of SIGKILL at a random moment, at most
/// `kills` times. The saved game is audited after every death, and must end with the coins of an unbroken run that
/// is left, as this one was, at the end-of-level panels whose button a kill came before.
/// No game may be running in this process.
KillTrialResult RunKillTrial(const PlaythroughOptions& options, int plots, int kills);

}  // namespace playtest
