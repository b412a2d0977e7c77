/*
 * Starts one connection check after a delay, and ties the panel focus to the no-internet menu.
 */
#include "game/ui/screens/no_internet.h"

#include "game/core/device/internet_reachability.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void CheckerInternet::StartCycle(float seconds) {
  // Stopping the pending wait first keeps two starts from leading to two checks. A new start
  // always waits its full time.
  ClearCor();
  _cor = StartRoutine(After(seconds, [this] { Check(); }));
}

void CheckerInternet::Check() {
  if (const Ref<InternetReachability> reachability = InternetReachability::Instance()) {
    StartRoutine(reachability->CheckInternet({*this, &CheckerInternet::CallBackChecked}));
  }
}

void NoInternetMenu::OnEnable() {
  EventManager::EmitEvent(events::kShowPanelUiFocus);
}

void NoInternetMenu::OnDisable() {
  EventManager::EmitEvent(events::kHidePanelUiFocus);
}

}  // namespace game
