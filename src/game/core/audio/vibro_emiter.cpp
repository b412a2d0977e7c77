#include "game/core/audio/vibro_emiter.h"

#include "platform/platform.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

void VibrationConfig::Init(platform::HapticPulse pulse, float delay) {
  vibroTypeIos = vibroTypeAndroid = pulse;
  vibrationDelayIos = vibrationDelayAndroid = delay;
}

void VibrationConfig::Vibrate() {
  // 0.1F is a hair above six frames; the slack keeps it from becoming seven.
  constexpr double kSlack = 1e-6;
  if (Saves::VibrationSetting().Value() <= 0 || GameTime() + kSlack < allowVibroTime) return;
  allowVibroTime = GameTime() + vibrationDelayAndroid;
  Device().GetHaptics().Play(vibroTypeAndroid);
}

void VibroEmiter::Vibrate(TypeVibroConfig type) {
  Instance()->_configs.at(static_cast<std::size_t>(type)).Vibrate();
}

}  // namespace game
