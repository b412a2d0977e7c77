/*
 * Drives the pacer with a simulated clock, so ten seconds of play cost no real waiting, and counts
 * the frames stepped apart from the pictures drawn.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct Tally {
  int frames = 0;
  int pictures = 0;
};

/// Ten seconds of the frame loop on a machine whose every picture takes `pictureTime`, give or take a millisecond.
Tally PlayTenSeconds(double pictureTime, int picturesPerSecond) {
  FramePacer pacer;
  Tally tally;
  for (double now = 0; now < 10;) {
    const int frames = pacer.TakeDueFrames(now, picturesPerSecond);
    tally.frames += frames;
    if (frames > 0) ++tally.pictures;
    // The jitter alternates in sign, so it cancels out over two pictures. With nothing due, the
    // extra microsecond carries the clock past the due time despite rounding.
    now += frames > 0 ? pictureTime + (tally.pictures % 2 == 0 ? 0.001 : -0.001) : pacer.SecondsUntilDue(now) + 1e-6;
  }
  return tally;
}

TEST(FramePacerTest, StepsSixtyFramesASecondWhateverTheDisplayDoes) {
  const struct {
    double pictureTime;
    int limit;
    int pictures;
  } cases[] = {{1.0 / 144, 60, 600}, {1.0 / 60, 60, 600}, {1.0 / 50, 60, 500}, {1.0 / 13, 60, 130}, {0.002, 30, 300}};
  for (const auto& [pictureTime, limit, pictures] : cases) {
    SCOPED_TRACE(pictureTime);
    const Tally tally = PlayTenSeconds(pictureTime, limit);
    EXPECT_NEAR(tally.frames, 600, 6);
    EXPECT_NEAR(tally.pictures, pictures, 2);
  }
}

TEST(FramePacerTest, ALongStallIsNotMadeUpFor) {
  FramePacer pacer;
  // The second call, 10 ms later, gives one frame and not another full batch: the rest of the hour
  // was dropped.
  EXPECT_EQ(pacer.TakeDueFrames(3600, 60), FramePacer::kMaxFramesPerDraw);
  EXPECT_EQ(pacer.TakeDueFrames(3600.01, 60), 1);
}

}  // namespace
}  // namespace app
