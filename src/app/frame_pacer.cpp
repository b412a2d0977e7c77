#include "app/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace app {
namespace {

using engine::kFramesPerSecond;

int FewestFramesPerDraw(int picturesPerSecond) {
  if (picturesPerSecond <= 0) return 1;
  return std::min((kFramesPerSecond + picturesPerSecond - 1) / picturesPerSecond, FramePacer::kMaxFramesPerDraw);
}

}  // namespace

int FramePacer::TakeDueFrames(double now, int picturesPerSecond) {
  if (now < _nextFrame) return 0;
  // Rounding leaves half a frame of slack each way, so that the jitter of a 60 Hz display never skips a picture.
  const double behind = std::round((now - _nextFrame) * kFramesPerSecond);
  if (behind > kMaxFramesPerDraw) {
    Restart(now);
    return kMaxFramesPerDraw;
  }
  const int frames = std::max(static_cast<int>(behind), FewestFramesPerDraw(picturesPerSecond));
  _nextFrame += static_cast<double>(frames) / kFramesPerSecond;
  return frames;
}

}  // namespace app
