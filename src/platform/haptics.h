#pragma once

#include <cstdint>
#include <memory>

namespace platform {

enum class HapticPulse : std::uint8_t { kSelection, kLightImpact, kMediumImpact, kHeavyImpact, kSuccess };

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticPulse pulse) = 0;
};

/// For a device with nothing to shake.
class NoHaptics final : public Haptics {
 public:
  void Play(HapticPulse /*pulse*/) override {}
};

/// Plays on the first rumble motor or game controller that the system has, and does nothing without one. Must not
/// outlive the window.
std::shared_ptr<Haptics> MakeSystemHaptics();

}  // namespace platform
