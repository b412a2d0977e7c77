#include "playtest/bot.h"

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/ads/applovion_manager.h"
#include "game/ads/placeholder_views.h"
#include "game/building/framework/building_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/ui/panels/ui.h"
#include "playtest/plays/farming_play.h"
#include "playtest/plays/plays.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

Chore PhaseChore(BuildPhase& top) {
  Chore chore{fmt::format("{}-{}", top.GetObject().FindInParents<Land>()->ID(), PhaseKeyName(top.KeyPhase()))};
  // The innermost phase that the bot knows how to play is the one that has the player's attention.
  for (Ref<BuildPhase> phase = top; phase; phase = phase->CurrentNodePhase()) {
    if (phase.Get() != &top) chore.name += "-" + phase->GetObject().Name();
    if (auto play = PlayOf(*phase)) chore.play = std::move(play);
  }
  return chore;
}

/// With no taste for the reward it skips the ad; otherwise it sits through it.
Chore AdChore(const PlaceholderRewardedCard& card) {
  return {"rewarded-ad", [close = card._closeButton](Turn& turn) {
            if (!turn.taste.doublesRewards) turn.hand.TapWidget(close->GetObject());
          }};
}

Chore CurrentChore() {
  if (const auto ads = ApplovionManager::Instance()) {
    const auto card = ads->GetObject().FindInChildren<PlaceholderRewardedCard>();
    if (card->IsShowing()) return AdChore(*card);
  }
  if (UI::IsPopupOpen()) {
    const int panel = UI::Instance()->CurrentPanelId();
    return {fmt::format("panel-{}", panel), PlayOfPanel(panel)};
  }
  const std::string& scene = Slot<Scenes>().Current().name;
  if (scene != GameManager::GAME_SCENE) return FarmingChore(scene);
  if (const auto phase = RunningPhase()) return PhaseChore(*phase);
  return {"map", PlayMap};
}

}  // namespace

Ref<BuildPhase> RunningPhase() {
  const auto game = GameManager::Instance();
  const auto plot = game && game->CurrentLevel() ? game->CurrentLevel()->CurrentLand() : nullptr;
  if (!plot || !plot->LandInstance()) return {};
  const auto house = plot->LandInstance()->Manager();
  if (house->CurrentPhase() || house->Phases().empty()) return house->CurrentPhase();
  return house->Phases().front();
}

void Bot::Play(Hand& hand) {
  const Chore chore = CurrentChore();
  _choreAge = chore.name == _choreName ? _choreAge + 1 : 0;
  _choreName = chore.name;
  Turn turn{hand, _taste};
  if (chore.play && _choreAge >= kLookFrames) chore.play(turn);
}

}  // namespace playtest
