#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// What a player has earned so far, added up from the lines of a `Ledger` and never from the saved game.
class Account {
 public:
  /// Starts from what the running game gives a new player.
  static Account Open();

  /// Takes in one line of a ledger.
  void Enter(std::string_view line);
  /// How the saved game in that folder differs; nothing when all is there. Throws if its file is damaged.
  std::vector<std::string> Audit(const std::string& dataDir) const;

  int Coins() const;
  /// Restarts do not lower it.
  int PlotsFinished() const;
  /// For every plot finished, in order, whether the game started over after it before it went on.
  const std::vector<bool>& StartedOverAfterPlots() const { return _startedOver; }

 private:
  std::map<std::string, int, std::less<>> _opening;  ///< Amounts that are not stored until they first change.
  std::map<std::string, int, std::less<>> _amounts;  ///< By stored key.
  std::set<std::string> _plots;
  std::set<std::string> _phases;
  std::vector<bool> _startedOver;
};

}  // namespace playtest
