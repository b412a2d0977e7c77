#include "engine/ui/entrance.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

/// The fade is over well before the motion, so that layers are not seen through each other for long.
constexpr float kFadeShare = 0.4F;

}  // namespace

float Entrance::Scale() const {
  return std::lerp(_fromScale, 1.0F, Eased(Ease::kOutBack, Progress()));
}

float Entrance::Alpha() const {
  return Lerp(_fromAlpha, 1, Progress() / kFadeShare);
}

Vec2 Entrance::Offset() const {
  return _fromOffset * (1 - Eased(Ease::kOutQuad, Progress()));
}

void Entrance::OnEnable() {
  _shownAt = GameTime();
}

float Entrance::Progress() const {
  return Clamp01(static_cast<float>(GameTime() - _shownAt) / _duration);
}

}  // namespace engine
