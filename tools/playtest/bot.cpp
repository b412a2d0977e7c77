#include "playtest/bot.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/ads/applovion_manager.h"
#include "game/ads/placeholder_views.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/framework/building_manager.h"
#include "game/building/hints/idle_hints.h"
#include "game/building/hints/tutor.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/ui/panels/ui.h"
#include "playtest/cues.h"
#include "playtest/plays/farming_play.h"
#include "playtest/plays/plays.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// Frames between two looks at the ways of working that a house holds.
constexpr int kSurveyFrames = 30;

Chore PhaseChore(BuildPhase& top) {
  const auto land = top.GetObject().FindInParents<Land>();
  Chore chore{fmt::format("{}-{}", land->ID(), PhaseKeyName(top.KeyPhase()))};
  chore.house = land->GetObject();
  chore.plot = land->ID();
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
  if (_choreAge == 0) _uncuedFrames = 0;
  _choreName = chore.name;
  if (chore.house && _choreAge % kSurveyFrames == 0) Survey(chore);
  if (!chore.play || _choreAge < kLookFrames) return;
  if (_taste.newcomer && chore.house) {
    // It tries the move on a copy of its hand, to learn whether it would press, where, and for which step.
    Hand trial = hand;
    Turn tried{trial, _taste};
    chore.play(tried);
    const std::string move = chore.name + (tried.step.empty() ? "" : "-" + tried.step);
    // A step of another kind is a new move, so it lifts first.
    if (hand.IsDown() && move != _move) return;
    if (!hand.IsDown() && (!trial.IsDown() || !Waited(move, chore, hand, trial.Aim()))) return;
    _move = move;
  }
  Turn turn{hand, _taste};
  chore.play(turn);
}

double Bot::IdleCueMaxSeconds() const {
  return static_cast<double>(_uncuedFramesMax) / kFramesPerSecond;
}

void Bot::Survey(const Chore& chore) {
  WaysOfWorking& ways = _ways[chore.plot];
  for (auto phase = RunningPhase(); phase; phase = phase->CurrentNodePhase()) {
    ways.tools.insert(KindOf(*phase));
  }
  const Object& house = *chore.house;
  for (const auto& cursor : house.FindAllInChildren<BaseGameCursor>()) ways.steering.insert(KindOf(*cursor));
  for (const auto& converter : house.FindAllInChildren<IConverterCursorPosition>()) {
    ways.steering.insert(KindOf(*converter));
  }
  for (const auto& hint : house.FindAllInChildren<Tutor>()) ways.hints.insert(KindOf(*hint));
  for (const auto& hint : house.FindAllInChildren<BaseTutor>()) ways.hints.insert(KindOf(*hint));
  for (const auto& hint : house.FindAllInChildren<TutorUITrigger>()) ways.hints.insert(KindOf(*hint));
}

bool Bot::Waited(const std::string& move, const Chore& chore, const Hand& hand, std::optional<Vec2> aim) {
  _watchedFrames = move == _watchedMove ? _watchedFrames + 1 : 1;
  _watchedMove = move;
  const std::vector<Cue> cues = VisibleCues(*chore.house);
  const Cue* cue = CueFor(cues, aim);
  if (cue != nullptr) {
    _ways[chore.plot].hints.insert(cue->kind);
    _uncuedFrames = 0;
  } else {
    _uncuedFramesMax = std::max(_uncuedFramesMax, ++_uncuedFrames);
  }
  if (hand.FramesLifted() < kNewcomerWaitFrames) return false;
  const auto note = [&move](std::vector<std::string>& moves) {
    if (moves.empty() || moves.back() != move) moves.push_back(move);
  };
  if (cue == nullptr) note(_uncued);
  // A hint waits for the screen to be left alone, so it is only missed after a whole wait.
  if (!IsTutorialComplete() && _watchedFrames >= kNewcomerWaitFrames && HintFor(cues, aim) == nullptr) note(_unhinted);
  _watchedMove.clear();
  _uncuedFrames = 0;
  return true;
}

}  // namespace playtest
