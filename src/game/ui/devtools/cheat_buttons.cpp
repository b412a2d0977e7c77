/*
 * Small developer actions that go straight to shared services for ads, stored data, counters and
 * memory. They keep no state beyond the ad type or step set in the scene, and the counter buttons
 * store their new values before they ask for the restart.
 */
#include "game/ui/devtools/cheat_buttons.h"

#include <cstdlib>

#include "platform/device.h"
#include "engine/scene/assets.h"
#include "game/ads/applovion_manager.h"
#include "game/building/framework/interior_data_save.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"

namespace game {

using namespace engine;

void ButtonShowAds::OnClick() {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  if (!ads) {
    platform::LogError("Not found ApplovionManager");
    return;
  }
  switch (_typeADS) {
    case TypeADS::REWARD: ads->ShowReward(); break;
    case TypeADS::INTERSTITIAL: ads->ShowInterstitial(); break;
    case TypeADS::BANNER: ads->ShowBanner(); break;
  }
}

void DeleteSaves::OnClick() {
  Preferences().DeleteAll();
  // Plots and interiors have delete calls of their own, so clearing the preferences is just one
  // step of three.
  LandsDataSave::DeleteSave();
  InteriorDataSave::Instance()->DeleteData();
}

void NextPalitraButton::OnClick() {
  Saves::SelectPalitraTexture().Add(1);
}

void ToggleNumberLevelButton::OnClick() {
  Saves::CurrentLevel().Add(_countAddNumLevel);
  Saves::CurrentLevelTotal().Add(_countAddNumLevel);
  EventManager::EmitEvent(events::kClickTapToRestart);
}

void ToggleNumberLevelRunPathButton::OnClick() {
  Saves::CurrentLevelRunPath().Add(_countAddNumLevel);
  EventManager::EmitEvent(events::kClickTapToRestart);
}

void CleanMemoryButton::CleanMemory() {
  Slot<Assets>().DropUnused();
  StartAsync(After(0, platform::ReturnFreeMemory));
}

void ForceCrashButton::OnClick() {
  platform::LogError("Crashing on purpose");
  // abort ends the process without unwinding, so no destructor runs and no exception handler can
  // stop it.
  std::abort();
}

}  // namespace game
