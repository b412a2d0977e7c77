/*
 * Plays vibration pulses through SDL on one device, chosen at construction. A haptic motor is
 * opened only when no game controller opens. Play looks up the pulse's strength and length and
 * sends them to the device that is held. If SDL fails to start or nothing opens, both pointers
 * stay null and Play has no effect.
 */
#include "platform/haptics.h"

#include <SDL.h>

namespace platform {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

Rumble RumbleFor(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::kSelection: return {0.15F, 20};
    case HapticPulse::kLightImpact: return {0.3F, 30};
    case HapticPulse::kMediumImpact: return {0.6F, 50};
    case HapticPulse::kHeavyImpact: return {1.0F, 80};
    case HapticPulse::kSuccess: return {0.5F, 160};
  }
  return {};
}

class SystemHaptics final : public Haptics {
 public:
  SystemHaptics() : _started(SDL_InitSubSystem(kSubsystems) == 0) {
    if (!_started) return;
    // An index that is no game controller gives null, so the search moves on to the next one.
    for (int i = 0; i < SDL_NumJoysticks() && _controller == nullptr; ++i) _controller = SDL_GameControllerOpen(i);
    if (_controller == nullptr && SDL_NumHaptics() > 0) _motor = SDL_HapticOpen(0);
    if (_motor != nullptr) SDL_HapticRumbleInit(_motor);
  }

  ~SystemHaptics() override {
    // Devices close before the subsystems they belong to.
    if (_motor != nullptr) SDL_HapticClose(_motor);
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    if (_started) SDL_QuitSubSystem(kSubsystems);
  }

  void Play(HapticPulse pulse) override {
    const auto [strength, milliseconds] = RumbleFor(pulse);
    // SDL takes a controller's strength as 16 bits: 0.5 becomes 32767 and 1.0 becomes 65535, the
    // largest that fits.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (_controller != nullptr) SDL_GameControllerRumble(_controller, level, level, milliseconds);
    if (_motor != nullptr) SDL_HapticRumblePlay(_motor, strength, milliseconds);
  }

 private:
  static constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

  bool _started;
  SDL_GameController* _controller = nullptr;
  SDL_Haptic* _motor = nullptr;
};

}  // namespace

std::shared_ptr<Haptics> MakeSystemHaptics() {
  return std::make_shared<SystemHaptics>();
}

}  // namespace platform
