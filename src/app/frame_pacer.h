#pragma once

namespace app {

/// Keeps the game at sixty frames to a real second, whatever the display does. Times are in seconds.
class FramePacer {
 public:
  /// The most frames stepped for one picture. A machine slower than that plays in slow motion rather than in leaps.
  static constexpr int kMaxFramesPerDraw = 8;

  /// Forgets the time that has gone by, as after a pause.
  void Restart(double now) { _nextFrame = now; }

  /// How many frames to step before the next picture; 0 while it is too early for one.
  int TakeDueFrames(double now, int picturesPerSecond);
  double SecondsUntilDue(double now) const { return _nextFrame - now; }

 private:
  double _nextFrame = 0;
};

}  // namespace app
