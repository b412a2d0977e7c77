/*
 * Connects the debug console to the game. List describes each entry by callbacks: values are
 * mostly kept in Saves, while actions reach the shown city, the event bus, the device or the
 * remote configuration. StartDebugConsole hooks the console to the bus and the analytics and hands
 * it that list; OpenDebugConsole does this first and then opens a tab. Actions that need a city or
 * a house do nothing when none is found.
 */
#include "game/ui/devtools/debug_options.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/json.h"
#include "platform/services/ad_mediation.h"
#include "engine/scene/scenes.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/interior_data_save.h"
#include "game/building/framework/saver_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/quillon/varion/varion.h"

namespace game {

using namespace engine;

namespace {

/// None, with a warning, while the game is loading or the player is farming.
Ref<Level> ShownCity() {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<Level> city = game ? game->CurrentLevel() : nullptr;
  if (!city) platform::LogWarning("No city is shown");
  return city;
}

Ref<BuildingManager> CurrentHouse() {
  const Ref<Level> city = ShownCity();
  const Ref<LandShadow> plot = city ? city->CurrentLand() : nullptr;
  // A city may have no current plot, and a plot no instance yet. Both end as none, so callers have
  // a single case to check.
  if (!plot || !plot->LandInstance()) return nullptr;
  return plot->LandInstance()->Manager();
}

void RecordAnalytics(const EventsAnalytics::DataBuffer& event) {
  // An event pick with the parameters item=3 and plot=2 becomes the line "pick  item=3  plot=2".
  // Without parameters the line is the key alone.
  std::string line = event.key;
  if (event.value) {
    for (const auto& parameter : *event.value) line += "  " + parameter.name + "=" + parameter.ValueText();
  }
  Slot<DebugConsole>().AddGameEvent(line);
}

}  // namespace

std::vector<ConsoleOption> DebugOptions::List() {
  // The entries for LevelIndex, LoadLevel, PreviousPhase and FetchConfig capture this, so the list
  // must not be used after this object is gone. The others call static functions.
  return {
      {.name = "NumLand", .get = NumLand, .set = SetNumLand},
      {.name = "SkinPuttyKnife", .get = SkinPuttyKnife, .set = SetSkinPuttyKnife},
      {.name = "CheckInternet", .get = CheckInternet, .set = SetCheckInternet},
      {.name = "TypeControllerWall",
       .get = [] { return static_cast<int>(TypeControllerWall()); },
       .set = [](int value) { SetTypeControllerWall(static_cast<TypeCursorMechanics>(value)); },
       .choices = {{"DEFAULT", -1}, {"BEZIE", 0}, {"BEZIE_INERTIA", 1}, {"TAP_AND_HOLD", 2}}},
      {.name = "LevelIndex", .get = [this] { return LevelIndex; }, .set = [this](int value) { LevelIndex = value; }},
      {.name = "LoadLevel", .run = [this] { LoadLevel(); }},
      {.name = "PreviousPhase", .run = [this] { StartAsync(*this, PreviousPhase()); }},
      {.name = "NextBuildPhase", .run = NextBuildPhase},
      {.name = "ToNextLevel", .run = ToNextLevel},
      {.name = "FetchConfig", .run = [this] { StartAsync(*this, FetchConfig()); }},
      {.name = "ShowMediationDebugger", .run = ShowMediationDebugger},
      {.name = "TestException", .run = TestException},
      {.name = "DeletePrefs", .run = DeletePrefs},
  };
}

int DebugOptions::NumLand() {
  return Saves::CurrentLevel().Value();
}

void DebugOptions::SetNumLand(int value) {
  // The number is stored before the event goes out, so whatever restarts on it already reads the
  // new plot.
  Saves::CurrentLevel().SetValue(value);
  EventManager::EmitEvent(events::kClickTapToRestart);
}

int DebugOptions::SkinPuttyKnife() {
  return Saves::SkinPuttyKnife().Value();
}

void DebugOptions::SetSkinPuttyKnife(int value) {
  Saves::SkinPuttyKnife().SetValue(value);
}

int DebugOptions::CheckInternet() {
  return Saves::InternetReachabilityState().Value();
}

void DebugOptions::SetCheckInternet(int value) {
  Saves::InternetReachabilityState().SetValue(value);
}

DebugOptions::TypeCursorMechanics DebugOptions::TypeControllerWall() {
  return static_cast<TypeCursorMechanics>(Saves::TypeControllerWall().Value());
}

void DebugOptions::SetTypeControllerWall(TypeCursorMechanics value) {
  Saves::TypeControllerWall().SetValue(static_cast<int>(value));
}

Task DebugOptions::PreviousPhase() {
  const Ref<BuildingManager> house = CurrentHouse();
  if (!house) co_return;
  const std::vector<Ref<BuildPhase>>& phases = house->Phases();
  const auto running = std::ranges::find(phases, house->CurrentPhase());
  // The first position means that there is no earlier phase, and the end that the current phase is
  // not in the list. Neither leaves anything to undo, and the second must not be dereferenced
  // below.
  if (running == phases.begin() || running == phases.end()) co_return;
  // With the third phase running the distance is 2, so the second phase's save is deleted. With
  // the second running it is 1, and the first phase's save stays.
  if (running - phases.begin() > 1) {
    if (const auto saver = (*std::prev(running))->GetObject().Find<SaverPhase>()) saver->DeleteSave();
  }
  // The interior data goes in either case, and before the load, so that the reloaded scene does
  // not find it.
  InteriorDataSave::Instance()->DeleteData();
  LoadScene(GAME_SCENE);
  // The event is held back for a frame after the load is asked for, which gives the scene's new
  // objects a chance to be listening.
  co_await NextFrame();
  EventManager::EmitEvent(events::kShowStartButtonByPhaseRestart);
}

Task DebugOptions::FetchConfig() {
  co_await Varion::FetchConfig(QuillonManager::kCacheSeconds);
}

void DebugOptions::DeletePrefs() {
  Preferences().DeleteAll();
  LandsDataSave::DeleteSave();
  Device().Quit();
}

void DebugOptions::LoadLevel() const {
  // The plot counts from 1 and the argument from 0: 3 is passed on as 2. Zero and all negative
  // values arrive as -1.
  if (const Ref<Level> city = ShownCity()) city->LoadLand(std::max(LevelIndex, 0) - 1);
}

void DebugOptions::NextBuildPhase() {
  EventManager::EmitEvent(events::kClickNextPhase);
}

void DebugOptions::ToNextLevel() {
  // ShownCity serves as a check and gives the warning. A city is found only through the game
  // manager, so Instance needs no check of its own here.
  if (ShownCity()) GameManager::Instance()->ToNextLevel();
}

void DebugOptions::ShowMediationDebugger() {
  Device().Ads().ShowMediationDebugger();
}

void DebugOptions::TestException() {
  throw std::invalid_argument("A value is null. Parameter name: Test exception. Just ignore it.");
}

void StartDebugConsole() {
  auto& console = Slot<DebugConsole>();
  // Without this guard a second call would add the handlers again, and each event would be
  // recorded twice.
  if (console.IsStarted()) return;
  auto& options = Slot<DebugOptions>();
  EventManager::Instance().Emitting.Add(options, [&console](std::string_view name) { console.AddGameEvent(name); });
  // The analytics are hooked up only if their instance exists at this first start, as later calls
  // return above.
  if (const auto analytics = EventsAnalytics::Instance()) analytics->Sending.Add(options, RecordAnalytics);
  console.Start(options.List());
}

void OpenDebugConsole(ConsoleTab tab) {
  StartDebugConsole();
  Slot<DebugConsole>().Open(tab);
}

}  // namespace game
