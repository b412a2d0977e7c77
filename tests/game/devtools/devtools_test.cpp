/*
 * Works the developer tools as a user would: a long press on the title opens the console, a tab
 * opens the card of cheats, and a switch there shows the statistics widget. The helpers of the
 * main fixture build on one another in that order, and its launch code sets the tools up again
 * after each relaunch. The last cases run experimental components on a bare runtime, without the
 * tools.
 */
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/house/house.h"
#include "game/building/utilities/timer_building.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/ui/devtools/cheat_buttons.h"
#include "game/ui/devtools/experiments.h"
#include "game/ui/devtools/mesh_replacer_by_ref.h"
#include "game/ui/devtools/panel_widget.h"
#include "game/ui/devtools/read_outs.h"
#include "scenes/models/model_cache.h"
#include "scenes/ui/developer_tools.h"
#include "scenes/ui/widgets.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

// Models are cached by name, so a repeated call yields the same mesh as long as the cache holds
// it. The cases below rely on this when they compare pointers.
MeshPtr Ball(const char* name) {
  return scenes::CachedModel(name, [](MeshBuilder& model) { model.Sphere(1, {}); });
}

class DeveloperTools : public RuntimeFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override { options.developer = _developer; }
  void OnLaunch() override {
    ActivateRemoteConfig();
    Object& tools = Object::Create("Tools");
    // The tools are put together while inactive, so their components wake only once everything is
    // in place.
    tools.SetActive(false);
    scenes::AddDeveloperTools(tools);
    tools.SetActive(true);
    scenes::MakeConsoleButton(scenes::AddWidget(scenes::AddCanvas(SceneRoot(), "Panel"), "Title", {200, 200}));
    Step();
  }

  static Widget& Named(const char* name) { return scenes::WidgetOf(*WorldRoot().FindChild(name)); }
  void TapOn(const Widget& widget) { Tap(widget.ScreenRect().At({0.7F, 0.5F})); }

  // The clock jumps while the finger is down and no frame is stepped in between, so the length of
  // the press is judged from the time at release.
  void HoldTitle(double seconds) {
    Press(Named("Title").ScreenRect().Center());
    _clock->Advance(seconds);
    Release();
  }

  // Starts on the plain panel, because the title has to be within reach. The console opened by the
  // press is closed again before the tab is tapped.
  void OpenCard() {
    HoldTitle(12);
    Slot<DebugConsole>().Close();
    TapOn(Named("Developer tab"));
    StepSeconds(1);
  }

  /// The widget with all the readings.
  Object& ShowStatistics() {
    OpenCard();
    TapOn(Named("Switch"));
    TapOn(Named("Close button"));
    return WorldRoot().FindInChildren<PanelWidget>()->GetObject();
  }

  bool _developer = true;
};

TEST_F(DeveloperTools, ShowInADeveloperBuildWithoutAnyPress) {
  EXPECT_TRUE(Named("Developer tab").IsLive());
}

class PlayersBuild : public DeveloperTools {
 protected:
  // Set in the constructor, because the options are read when the fixture launches, before the
  // body of a test runs.
  PlayersBuild() { _developer = false; }
};

TEST_F(PlayersBuild, ALongPressStartsTheConsoleButTheCheatsStayHidden) {
  // 0.1 and 10.5 seconds are too short and 65 is too long, while 12 works. The press has an upper
  // limit as well as a lower one.
  for (const double seconds : {0.1, 10.5, 65.0}) HoldTitle(seconds);
  EXPECT_FALSE(Slot<DebugConsole>().IsStarted());
  HoldTitle(12);
  EXPECT_TRUE(Slot<DebugConsole>().IsStarted());
  Slot<DebugConsole>().Close();
  StepSeconds(1);
  EXPECT_FALSE(Named("Developer tab").IsLive());
  EXPECT_FALSE(Named("Delete\nsaves").IsLive());
}

TEST_F(DeveloperTools, AWidgetStaysWhereItIsDraggedAndOpensTheConsoleOnlyWhenTapped) {
  Press(scenes::WidgetOf(ShowStatistics()).ScreenRect().Center());
  MoveTo({600, 500}, 5);
  Release();
  EXPECT_FALSE(Slot<DebugConsole>().OpenTab());

  // The tap after the relaunch finds the widget at the place it was dragged to, so that place must
  // have been stored.
  Relaunch();
  ShowStatistics();
  Tap({600, 500});
  EXPECT_EQ(Slot<DebugConsole>().OpenTab(), ConsoleTab::kGameEvents);
}

TEST_F(DeveloperTools, TheStatisticsShowTheFrameRateTheMemoryAndTheLogCounts) {
  const Object& widget = ShowStatistics();
  platform::LogWarning("one");
  platform::LogWarning("two");
  Guarded([] { throw std::runtime_error("three"); });
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_EQ(widget.Get<LogNotification>()._warning->_text, "2");
  EXPECT_EQ(widget.Get<LogNotification>()._error->_text, "1");

  // Shifting by 19 multiplies by half a mebibyte: 601 halves are 300.5 MB, shown as 300.
  widget.Get<UsedMemory>().Show(601 << 19);
  EXPECT_EQ(widget.Get<UsedMemory>()._currentUsedMemory->_text, "<color=#FFFFFF>300</color>MB");

  // The step adds the missing frame time, which makes a single frame of half a second, or 2 frames
  // per second.
  _clock->Advance(0.5 - kFrameTime);
  Step();
  EXPECT_EQ(widget.Get<FPS>()._tmp->_text, "2");

  OpenCard();
  TapOn(Named("Reset\ncounts"));
  EXPECT_EQ(widget.Get<LogNotification>()._warning->_text, "0");
}

TEST_F(DeveloperTools, TheStatisticsTellWhetherTheHouseBodyHasTakenLongerThanTheLimit) {
  Object::Create("Config").Add<GameConfig>()._maxTimeBuildinglevel = 90;
  const Label& reading = *ShowStatistics().FindInChildren<BuildTime>()->_label;
  EXPECT_EQ(reading._text, "");

  Object& body = Object::Create("Upper walls");
  body.Add<TimerBuilding>();
  body.Add<House>().Init({});
  Step();
  // The reading is empty without a house body. It then compares the body's age with the limit of
  // 90 seconds, and each change shows after a step.
  EXPECT_EQ(reading._text, BuildTime::kInTime);
  _clock->Advance(91);
  Step();
  EXPECT_EQ(reading._text, BuildTime::kOverTime);
  body.DestroyNow();
  Step();
  EXPECT_EQ(reading._text, "");
}

TEST_F(DeveloperTools, TheScratchPadIsEmptiedOnceItIsFull) {
  Label& pad = scenes::AddText(Named("Title").GetObject(), "");
  pad.GetObject().Add<DebugText>();
  Step();
  DebugText::RedrawText("one");
  EXPECT_EQ(pad._text, "Init\none");
  // The limit counts lines, not characters: "Init" is still there after this many additions,
  // although every one brings several characters.
  for (int line = 0; line < DebugText::maxLenghtString; ++line) DebugText::RedrawText("more");
  EXPECT_THAT(pad._text, StartsWith("Init"));
  // The call that finds the pad full empties it and loses its own text, so the next line stands
  // alone after a line break.
  DebugText::RedrawText("lost");
  DebugText::RedrawText("two");
  EXPECT_EQ(pad._text, "\ntwo");
}

TEST_F(DeveloperTools, CheatButtonsChangeWhatIsStoredAndFreeUnusedModels) {
  const MeshPtr used = Ball("used");
  // Held weakly, so the cache is the sole owner and expiry shows that the clean-up released it.
  // The other ball is also owned here and must stay cached.
  const std::weak_ptr<const Mesh> unused = Ball("unused");
  OpenCard();
  for (const char* name :
       {"Restart\nlevel +1", "Restart\nlevel +1", "Restart\nlevel -1", "Next\npalette", "Clean\nmemory", "Rewarded"}) {
    TapOn(Named(name));
  }
  EXPECT_EQ(Saves::CurrentLevelTotal().Value(), 1);
  EXPECT_EQ(Saves::SelectPalitraTexture().Value(), 1);
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(Ball("used"), used);
  EXPECT_THAT(TakeErrors(), ElementsAre("Not found ApplovionManager"));

  TapOn(Named("Delete\nsaves"));
  // Asks the store and not the wrapper, which may still hold its old value after the deletion.
  EXPECT_FALSE(Preferences().HasKey(Saves::CurrentLevelTotal().Key()));
}

using Experiments = RuntimeFixture;

TEST_F(Experiments, OnlyTheNamedMeshIsReplacedEvenWhereItIsHidden) {
  Object& root = Object::Create("Root");
  const auto hidden = ShowMesh(root.AddChild("Hidden"), Ball("old"));
  hidden->GetObject().SetActive(false);
  ShowMesh(root.AddChild("Other"), Ball("other"));
  auto& replacer = root.Add<MeshReplacerByRef>();
  // The same cached mesh as the one shown by the hidden object. Replacement goes by the mesh
  // itself, and objects that are passed over are reported too.
  replacer._refmesh = Ball("old");
  replacer._newMesh = Ball("new");
  replacer.Replace();
  EXPECT_EQ(hidden->SharedMesh(), Ball("new"));
  EXPECT_THAT(TakeErrors(), ElementsAre("replace:   Hidden    new", "NOT REPLACE:   Other"));
}

TEST_F(Experiments, TheDragProbeStopsShortOfACollider) {
  SceneRoot().AddChild("Wall", {2, 0, 0}).Add<BoxCollider>(kOne);
  Object& sensor = Object::Create("Sensor");
  sensor.Add<Test5>()._sensor = sensor;
  Press({100, 100});
  MoveTo({300, 100});
  // The unit box around x = 2 has its near face at 1.5, so the sensor halts 0.2 before it however
  // far the pointer goes on.
  EXPECT_TRUE(Near(sensor.Position(), {1.3F, 0, 0}));
}

}  // namespace
}  // namespace test
