#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "playtest/hand.h"
#include "playtest/report.h"

namespace engine {
class Object;
}

namespace game {
class BuildPhase;
}

namespace playtest {

/// How the bot decides where a player could go either way.
struct Taste {
  std::uint64_t seed = 0;  ///< Picks the looks: the same ones however often the game is relaunched.
  bool startsPlots = true;
  bool doublesRewards = false;  ///< Watches the ad for the doubled reward.
  /// Before each move in a house it leaves the screen alone for a while, as someone would who does not know what
  /// comes next, and looks for what shows the move.
  bool newcomer = false;
};

/// What a play is given in each frame.
struct Turn {
  Hand& hand;
  const Taste& taste;
  std::string step = {};  ///< Set by a play whose chore asks for several kinds of moves, such as "SMEAR".
};

/// What the game asks of the player at this moment.
struct Chore {
  std::string name;  ///< Such as "LAND_1-WALL_2" or "panel-10". A new name is a new chore.
  std::function<void(Turn&)> play;
  engine::Ref<engine::Object> house;  ///< The house being built, for the work on it.
  std::string plot;
};

/// Plays the game as a person would: it looks at the scene, takes a moment over anything new, and moves one finger.
/// It remembers nothing between frames, so it carries on from wherever it finds the game.
class Bot {
 public:
  /// Frames for which it looks at a new chore before it acts.
  static constexpr int kLookFrames = 60;
  /// Frames for which a newcomer keeps the pointer up before each move in a house.
  static constexpr int kNewcomerWaitFrames = 3 * engine::kFramesPerSecond;

  explicit Bot(Taste taste) : _taste(taste) {}

  /// Looks at the game and uses the hand, for one frame.
  void Play(Hand& hand);

  Taste& GetTaste() { return _taste; }
  const std::string& ChoreName() const { return _choreName; }
  /// Frames since the chore began.
  int ChoreAge() const { return _choreAge; }

  /// By plot id.
  const std::map<std::string, WaysOfWorking>& Ways() const { return _ways; }
  /// The longest that a newcomer saw nothing show its next move while it waited, in game seconds.
  double IdleCueMaxSeconds() const;
  /// The chores in which a newcomer's wait ended with nothing on the screen to show its next move.
  const std::vector<std::string>& Uncued() const { return _uncued; }
  /// The same for the hints of the first house, in a house that shows them.
  const std::vector<std::string>& Unhinted() const { return _unhinted; }

 private:
  void Survey(const Chore& chore);
  /// Whether the newcomer's wait before `move`, toward `aim`, is over. It looks for a cue in every frame of it.
  bool Waited(const std::string& move, const Chore& chore, const Hand& hand, std::optional<engine::Vec2> aim);

  Taste _taste;
  std::string _choreName;
  int _choreAge = 0;
  std::map<std::string, WaysOfWorking> _ways;
  int _uncuedFrames = 0;
  int _uncuedFramesMax = 0;
  std::vector<std::string> _uncued;
  std::vector<std::string> _unhinted;
  std::string _move;         ///< The chore and step of the newcomer's move in progress.
  std::string _watchedMove;  ///< The move that the newcomer is waiting to make.
  int _watchedFrames = 0;    ///< For which it has looked for a cue so far.
};

/// The running top-level phase of the house being built; none on the map.
engine::Ref<game::BuildPhase> RunningPhase();

}  // namespace playtest
