/*
 * Maps a share of elapsed time to a share of the way by handing it to the matching glm easing
 * function, with both ends pinned before any curve is consulted.
 */
#include "engine/tween/ease.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::kLinear: break;
    case Ease::kInSine: return glm::sineEaseIn(time);
    case Ease::kOutSine: return glm::sineEaseOut(time);
    case Ease::kInOutSine: return glm::sineEaseInOut(time);
    case Ease::kInQuad: return glm::quadraticEaseIn(time);
    case Ease::kOutQuad: return glm::quadraticEaseOut(time);
    case Ease::kInOutQuad: return glm::quadraticEaseInOut(time);
    case Ease::kOutBack: return glm::backEaseOut(time);
    case Ease::kOutBounce: return glm::bounceEaseOut(time);
    case Ease::kInOutBounce:
      // glm's own in-out bounce is wrong in its first half.
      return time < 0.5F ? (1 - glm::bounceEaseOut(1 - 2 * time)) / 2 : (1 + glm::bounceEaseOut(2 * time - 1)) / 2;
  }
  // The linear case breaks out of the switch to here, so the time itself is the share.
  return time;
}

}  // namespace engine
