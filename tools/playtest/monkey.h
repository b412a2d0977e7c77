#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "playtest/hand.h"

namespace playtest {

/// Taps, holds and drags all over the screen, with a liking for whatever buttons are shown.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _random(seed) {}

  /// Uses the hand for one frame.
  void Play(Hand& hand);

 private:
  void PlanGesture();
  engine::Vec2 Anywhere();

  engine::RandomStream _random;
  engine::Vec2 _from{0, 0};
  engine::Vec2 _to{0, 0};
  int _frame = 0;
  int _heldFrames = 0;
  int _totalFrames = 0;
};

}  // namespace playtest
