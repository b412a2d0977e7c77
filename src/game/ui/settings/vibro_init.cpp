/*
 * Checks haptics only while vibration is on; the stored flag then marks the check as done, so a
 * player who turns vibration back on later is not overruled.
 */
#include "game/ui/settings/vibro_init.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/core/settings/saves.h"

namespace game {

namespace {

constexpr int kLastSdkWithCoarseHaptics = 25;

}  // namespace

void VibroInit::OnCreate() {
  if (Saves::VibrationSetting().Value() != 1 || Saves::DidFirstInitVibro().Value() != 0) return;
  const int sdkLevel = engine::Device().GetDevice().Facts().androidSdkLevel;
  const bool isAndroid = sdkLevel > 0;
  if (isAndroid && sdkLevel <= kLastSdkWithCoarseHaptics) Saves::VibrationSetting().SetValue(0);
  Saves::DidFirstInitVibro().SetValue(1);
}

}  // namespace game
