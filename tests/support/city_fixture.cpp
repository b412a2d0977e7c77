/*
 * Builds a playable miniature of the game and drives it mostly as a player would. `OnLaunch`
 * creates the services, activates the remote values and registers the scenes before it loads
 * "Game", whose builder then adds the map, the panels and the flow. The static helpers look the
 * city, plots and buttons up anew at each call, so their results should not be kept across a
 * change of city or a relaunch. `PlayPlot` joins the smaller steps into one whole plot.
 */
#include "support/city_fixture.h"

#include <utility>

#include "platform/json.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/save_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/build_manager_configurator.h"
#include "game/core/flow/game_config.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/land_starter.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/ui.h"
#include "scenes/city/city.h"
#include "scenes/city/map_rig.h"
#include "scenes/main_camera.h"
#include "scenes/ui/coin_counter.h"
#include "scenes/ui/map_overlays.h"
#include "scenes/ui/widgets.h"
#include "support/remote_config.h"

namespace test {

using namespace engine;
using namespace game;
using namespace scenes;

namespace {

// The child's name doubles as the key under which the phase is saved, so two phases of one house
// must not share a key. The phase starts switched off.
BuildPhase& AddPhase(Object& house, TypePhaseKey key) {
  Object& object = house.AddChild(std::string(PhaseKeyName(key)));
  auto& phase = object.Add<BuildPhase>();
  phase._keyPhase = key;
  phase._camera = object.AddChild("Camera", {0, 5, -10}).Add<VirtualCamera>();
  object.Add<SaverPhase>()._key = object.Name();
  object.SetActive(false);
  return phase;
}

PlotPlan SmallPlot(const std::string& id) {
  const ObjectTemplate nothing("Nothing", [](Object& /*root*/) {});
  // The id is captured by value, because the template is instantiated long after this call has
  // returned.
  const ObjectTemplate house(id, [id](Object& root) {
    root.Add<Land>()._id = id;
    // FENCE goes to the configurator and not to the manager's phases, which is what makes it a
    // spare.
    root.Add<BuildManagerConfigurator>()._cashPhases = {AddPhase(root, TypePhaseKey::FENCE)};
    root.Add<BuildingManager>()._phases = {AddPhase(root, TypePhaseKey::WALL_1), AddPhase(root, TypePhaseKey::WALL_2),
                                           AddPhase(root, TypePhaseKey::WALL_3)};
  });
  return {id, house, nothing, nothing};
}

void RegisterScenes(const Scenes::Builder& addUi) {
  const std::vector<ObjectTemplate> cities{
      CityTemplate({.id = "A", .plots = {SmallPlot("LAND_1"), SmallPlot("LAND_2")}}),
      CityTemplate({.id = "B", .plots = {SmallPlot("LAND_3"), SmallPlot("LAND_4"), SmallPlot("LAND_5")}})};
  Slot<Scenes>().Register("Loading", [](Object& /*root*/) {});
  // The builder runs whenever "Game" is loaded, when the locals here are gone, so it holds copies
  // of the cities and of `addUi`.
  Slot<Scenes>().Register("Game", [cities, addUi](Object& root) {
    AddMapRig(root);
    addUi(root);
    root.AddChild("Rewards").Add<CurrencyManager>();
    root.AddChild("Flow").Add<GameManager>()._levels = cities;
  });
  Slot<Scenes>().Register("Farm", [](Object& /*root*/) {});
}

}  // namespace

void CityFixture::OnLaunch() {
  Object::Create("Bus").Add<EventManager>();
  Object::Create("Config").Add<GameConfig>();
  Object::Create("Flags").Add<SaveManager>();
  Object::Create("Coins").Add<CurrencyService>();
  Object::Create("Parser").Add<RemoteConfigGameValueParser>();
  ObjectTemplate("Cameras", DressAsMainCamera).Instantiate(SceneRoot());
  // A relaunch uses the same fixture, and names from the launch before would otherwise remain.
  _reports.clear();
  // Listening starts before the config and the scene exist, so that events sent during loading are
  // recorded too.
  Object::Create("Analytics").Add<EventsAnalytics>().Sending.Add([this](const auto& event) {
    _reports.push_back(event.key);
  });

  platform::Json remote{{"map_enabled", true}, {"core_flow_onfinish", "next"}, {"meta_coins_onstart", 0}};
  // The test's values replace these key by key: {"map_enabled": false} turns the map off but
  // leaves the flow at "next" and the coins at 0.
  remote.update(platform::ParseJson(_remote));
  // The values have to be active before the scene loads, since its objects may read them as they
  // wake.
  ActivateRemoteConfig(platform::DumpJson(remote));
  RegisterScenes([this](Object& root) { AddUi(root); });
  LoadScene("Game");
  Step(8);
}

void CityFixture::AddUi(Object& root) {
  using namespace panels;
  Object& canvas = AddCanvas(root, "UI");
  auto& ui = canvas.Add<UI>();
  // Each panel is blank, has only its id and starts hidden. A panel that a test expects to see
  // must be in this list.
  for (const int id : {kStartScreen, kGameplay, kLevelComplete, kMotivation, kLevelReward, kMoneyLack}) {
    Object& panel = canvas.AddChild("Panel");
    panel.Add<BasePanel>()._id = id;
    panel.SetActive(false);
    ui._canvasPanels.emplace_back(panel);
  }
  Object& hud = AddSafeArea(canvas);
  AddCoinCounter(hud);
  AddCitySwitcher(hud);
  AddStartButton(hud);
}

void CityFixture::RelaunchWith(std::string remote) {
  // The new document replaces the previous one entirely and stays in force for later relaunches.
  _remote = std::move(remote);
  Relaunch();
}

Level& CityFixture::City() {
  return *GameManager::Instance()->CurrentLevel();
}

LandShadow& CityFixture::Plot(int index) {
  // Counts from 0 within the current city. A negative index becomes a huge one and fails in `at`
  // like any other that is out of range.
  return *City().LandShadows().at(static_cast<std::size_t>(index));
}

std::vector<std::string> CityFixture::Houses() {
  std::vector<std::string> ids;
  for (const Ref<Land>& house : WorldRoot().FindAllInChildren<Land>()) ids.push_back(house->ID());
  return ids;
}

int CityFixture::Coins() {
  return CurrencyService::Instance()->Balance();
}

Button& CityFixture::StartButton() {
  // The search includes inactive objects, so a test can also get hold of the button while it is
  // hidden.
  return *WorldRoot().FindInChildren<LandStarter>(Search::kIncludeInactive)->_button;
}

bool CityFixture::CanPress(const Button& button) {
  return button.IsLive() && button.Interactable() && WidgetOf(button).IsReachable();
}

void CityFixture::Click(const Button& button) {
  // The tap goes through the screen, so a button that is covered does not get it, just as for a
  // player.
  Tap(WidgetOf(button).ScreenRect().Center());
}

void CityFixture::EndPhase() {
  // Before the first phase has begun there is no current one, and the first in the list is ended
  // instead. A house must be loaded.
  const Ref<BuildingManager> house = City().CurrentLand()->LandInstance()->Manager();
  (house->CurrentPhase() ? house->CurrentPhase() : house->Phases().front())->DebugComplete();
}

// No frame passes between the rounds, so this relies on each ended phase moving the house on at
// once.
void CityFixture::EndHouse() {
  while (City().IsBuilding()) EndPhase();
}

void CityFixture::PlayPlot() {
  if (!City().IsBuilding()) Click(StartButton());
  // The house needs frames to load after the click. Without them `IsBuilding` could still be false
  // and `EndHouse` would end nothing.
  Step(4);
  EndHouse();
  StepSeconds(0.5F);
}

}  // namespace test
