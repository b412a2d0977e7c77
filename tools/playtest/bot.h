#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/entity.h"
#include "playtest/hand.h"

namespace game {
class BuildPhase;
}

namespace playtest {

/// How the bot decides where a player could go either way.
struct Taste {
  std::uint64_t seed = 0;  ///< Picks the looks: the same ones however often the game is relaunched.
  bool startsPlots = true;
  bool doublesRewards = false;  ///< Watches the ad for the doubled reward.
};

/// What a play is given in each frame.
struct Turn {
  Hand& hand;
  const Taste& taste;
};

/// What the game asks of the player at this moment.
struct Chore {
  std::string name;  ///< Such as "LAND_1-WALL_2" or "panel-10". A new name is a new chore.
  std::function<void(Turn&)> play;
};

/// Plays the game as a person would: it looks at the scene, takes a moment over anything new, and moves one finger.
/// It remembers nothing between frames, so it carries on from wherever it finds the game.
class Bot {
 public:
  /// Frames for which it looks at a new chore before it acts.
  static constexpr int kLookFrames = 60;

  explicit Bot(Taste taste) : _taste(taste) {}

  /// Looks at the game and uses the hand, for one frame.
  void Play(Hand& hand);

  Taste& GetTaste() { return _taste; }
  const std::string& ChoreName() const { return _choreName; }
  /// Frames since the chore began.
  int ChoreAge() const { return _choreAge; }

 private:
  Taste _taste;
  std::string _choreName;
  int _choreAge = 0;
};

/// The running top-level phase of the house being built; none on the map.
engine::Ref<game::BuildPhase> RunningPhase();

}  // namespace playtest
