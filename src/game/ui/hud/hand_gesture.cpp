#include "game/ui/hud/hand_gesture.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void HandGesture::OnUpdate() {
  _time = std::fmod(_time + kFrameTime, _period);
  const float angle = 2 * kPi * _time / _period;
  // The wave is cut off at 1, so that the hand stays down for two thirds of the time.
  const float press = Clamp01(2 - 2 * std::cos(angle));
  GetObject().SetLocalPosition(Vec3(_sweep * Vec2(std::sin(angle), std::sin(2 * angle)), 0));
  GetObject().SetLocalScale(Vec3(1 - _pressDepth * press));
}

}  // namespace game
