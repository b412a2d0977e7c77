#pragma once

#include <cstdint>
#include <vector>

#include "platform/haptics.h"
#include "game/core/util/singleton.h"

namespace game {

/// `EASY` is for work that goes on and asks every frame, `LIGHT` for single hits.
enum class TypeVibroConfig : std::uint8_t { EASY, LIGHT, MEDIUM, SUCCESS };

/// A haptic pulse and the least time between two of them. The game plays the Android pair.
struct VibrationConfig {
  VibrationConfig(platform::HapticPulse pulse, float delay) { Init(pulse, delay); }

  /// Sets both pairs.
  void Init(platform::HapticPulse pulse, float delay);
  /// Dropped while haptics are off, and before `allowVibroTime`.
  void Vibrate();

  platform::HapticPulse vibroTypeIos{};
  platform::HapticPulse vibroTypeAndroid{};
  float vibrationDelayIos = 0;
  float vibrationDelayAndroid = 0;
  double allowVibroTime = 0;  ///< In game time.
};

class VibroEmiter : public Singleton<VibroEmiter> {
 public:
  // Set by the scene.
  /// Indexed by `TypeVibroConfig`.
  std::vector<VibrationConfig> _configs{
      {platform::HapticPulse::kSelection, 0.1F},
      {platform::HapticPulse::kLightImpact, 0.05F},
      {platform::HapticPulse::kMediumImpact, 0.1F},
      {platform::HapticPulse::kSuccess, 0.5F},
  };

  static void Vibrate(TypeVibroConfig type);
};

}  // namespace game
