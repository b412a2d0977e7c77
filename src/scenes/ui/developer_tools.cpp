/*
 * Builds the developers' canvas, where a tab at the left edge opens a card of cheats and that card
 * leads to a second one for experiments. Most buttons carry a small component or a listener that
 * does the work, so the code here is mainly wiring. The test bench and the pointer mark hang on
 * the object that is kept between scenes, while the house and the log counts are looked up in the
 * world at the moment of a press. The sample panels go to the caller's canvas instead, to be run
 * by its panel manager.
 */
#include "scenes/ui/developer_tools.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/events.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_utility.h"
#include "game/core/util/scene_helpers.h"
#include "game/farming/inventory/resources_screen.h"
#include "game/ui/devtools/cheat_buttons.h"
#include "game/ui/devtools/console_buttons.h"
#include "game/ui/devtools/debug_options.h"
#include "game/ui/devtools/experiments.h"
#include "game/ui/devtools/mesh_replacer_by_ref.h"
#include "game/ui/devtools/panel_widget.h"
#include "game/ui/devtools/read_outs.h"
#include "game/ui/devtools/recording_aids.h"
#include "game/ui/hud/event_buttons.h"
#include "game/ui/panels/example_panels.h"
#include "game/ui/panels/ui.h"
#include "scenes/ui/sound_test.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kCheatGap = 24;
// Three buttons and the two gaps between them fill a row of the card: a content width of 900 would
// give (900 - 48) / 3 = 284 for each.
constexpr Vec2 kCheatSize{(kContentWidth - 2 * kCheatGap) / 3, kTouchSize};
constexpr float kSmallText = 34;
constexpr Color kWarningText = Color::Hex(0xFFCC59);
constexpr Color kErrorText = Color::Hex(0xFFA094);

// Gives the label so that a component can be told to write into it. Callers that add a fixed word,
// such as "fps", drop the result.
Label& AddReading(Object& row, std::string text, Color color = kCream) {
  Label& label = AddText(row, std::move(text), kSmallText);
  label._color = color;
  return label;
}

/// Gives the row of readings, which has the frame rate already.
Object& DressAsReadOut(Object& root, WidgetType type) {
  // The width is given as 0 because `_fitWidth` takes it from the readings, whose number depends
  // on the kind of read-out.
  Widget& panel = root.Add<Widget>().Resize({0, 96}).Pin(anchor::kTop);
  panel._pivot = anchor::kCenter;
  panel._fitWidth = true;
  auto& row = root.Add<LayoutGroup>();
  row._flow = Flow::kRow;
  row._spacing = kGap / 2;
  row._padding = Insets::Sides(kGap, 0);
  // Goes in before the first reading, so that the texts lie over the box and not under it.
  Stretch(AddBox(root, {}, kInk, kRoundBox));

  auto& widget = root.Add<PanelWidget>();
  widget._widgetType = type;
  widget._panel = panel;
  // Measured from the top edge, where the panel is pinned: the minus sign takes it down by 2.8
  // times the height of the HUD, clear of the rows up there.
  widget._defaultPosition = {0, -2.8F * kHudHeight};
  root.Add<FPS>()._tmp = AddReading(root, "");
  AddReading(root, "fps");
  return root;
}

// Both kinds share the frame rate and its box. The short kind stops there, and the full one goes
// on to memory, warnings, errors and build time, which stand in the row in the order they are
// added.
void BuildReadOut(Object& root, WidgetType type) {
  Object& row = DressAsReadOut(root, type);
  if (type == WidgetType::FpsOnly) return;
  row.Add<UsedMemory>()._currentUsedMemory = AddReading(row, "");
  auto& counts = row.Add<LogNotification>();
  counts._warning = AddReading(row, "", kWarningText);
  AddReading(row, "warnings", kWarningText);
  counts._error = AddReading(row, "", kErrorText);
  AddReading(row, "errors", kErrorText);
  row.Add<BuildTime>()._label = AddReading(row, "");
}

// Each switch carries the recipe for its own read-out, and the group knows both switches. A new
// kind of read-out needs an entry in this list and a case in BuildReadOut.
void AddReadOutSwitches(Object& card, Object& screen) {
  Object& well = AddWell(card);
  well.Get<LayoutGroup>()._padding = Insets::Sides(kGap, 0);
  well.Get<LayoutGroup>()._spacing = kGap / 2;
  auto& group = well.Add<SelectWidgetByToggleGroup>();
  for (const auto& [type, name] : {std::pair(WidgetType::Base, "Statistics"), {WidgetType::FpsOnly, "Frame rate"}}) {
    AddText(well, name, kSmallText);
    Toggle& toggle = AddSwitch(well);
    auto& maker = toggle.GetObject().Add<EnableDebugPanelWidget>();
    maker._widgetType = type;
    // The recipe may run long after this loop has ended, so it keeps the type by value.
    maker._panel = ObjectTemplate(name, [type](Object& root) { BuildReadOut(root, type); });
    // The read-out hangs on the screen panel and not on the card, so it stays in view once the
    // card is closed.
    maker._parent = screen;
    group._toggles.emplace_back(toggle);
  }
}

Button& AddSmallButton(Object& row, const std::string& text, Color color = kPaper) {
  Button& button = AddButton(row, text, kCheatSize, color);
  AddText(button.GetObject(), text, kSmallText);
  return button;
}

// Puts the cheat on the button's own object and tells it which button to listen to, so a type used
// here needs a `_button` member. The cheat is returned for the caller to set its options, as the
// advert and level buttons do.
template <class Cheat>
Cheat& AddCheat(Object& row, const std::string& text) {
  Button& button = AddSmallButton(row, text);
  auto& cheat = button.GetObject().Add<Cheat>();
  cheat._button = button;
  return cheat;
}

void ResetLogCounts() {
  // The counter is part of the full read-out, which may not be there, so it is searched for at
  // each press. Without it the press does nothing.
  if (const auto counts = WorldRoot().FindInChildren<LogNotification>()) counts->ResetLogCount();
}

void AddCheats(Object& card) {
  using enum ButtonShowAds::TypeADS;
  Object& ads = AddRow(card, kCheatGap);
  AddCheat<ButtonShowAds>(ads, "Rewarded")._typeADS = REWARD;
  AddCheat<ButtonShowAds>(ads, "Interstitial")._typeADS = INTERSTITIAL;
  AddCheat<ButtonShowAds>(ads, "Banner")._typeADS = BANNER;

  Object& levels = AddRow(card, kCheatGap);
  // Only the step back is set here; the button for the step forward keeps the component's own
  // default.
  AddCheat<ToggleNumberLevelButton>(levels, "Restart\nlevel -1")._countAddNumLevel = -1;
  AddCheat<ToggleNumberLevelButton>(levels, "Restart\nlevel +1");
  AddCheat<ToggleNumberLevelRunPathButton>(levels, "Restart\npath +1");

  Object& play = AddRow(card, kCheatGap);
  AddCheat<RestartButton>(play, "Restart");
  AddCheat<EmitEvent>(play, "Next\nphase")._keyEvent = events::kClickNextPhase;
  AddSmallButton(play, "Reset\ncounts").Clicked.Add(play, ResetLogCounts);

  Object& others = AddRow(card, kCheatGap);
  AddCheat<NextPalitraButton>(others, "Next\npalette");
  AddCheat<DeleteSaves>(others, "Delete\nsaves");
  AddCheat<ForceCrashButton>(others, "Crash");
}

/// Blocks on the ground for the test scripts to work on, and a probe to drag among them.
Object& AddTestBench(Object& tools) {
  Object& bench = tools.AddChild("Test bench");
  // Stays off until its switch in the experiments card turns it on, so the blocks do not stand
  // about in the game.
  bench.SetActive(false);
  bench.Add<Test2>();
  bench.Add<FloatListener>();
  bench.Add<TempSave>();
  auto& blocks = bench.Add<DoSomething>();
  // One mesh serves all three blocks and is handed to the mesh replacer below as the one to look
  // for. Blocks with meshes of their own, however alike, would not be that mesh.
  const MeshPtr block = MeshBuilder().Block(Vec3(0.6F), Color::Hex(0xD2694A)).Build("Test block");
  for (const float x : {-1.5F, 0.0F, 1.5F}) {
    Object& part = bench.AddChild("Block", {x, 0, 0});
    ShowMesh(part, block, LitMaterial());
    // The box is 0.6 wide and reaches from the ground to 0.6, as the block does. With centres 1.5
    // apart, 0.9 of free ground is left between neighbours for the probe to pass.
    part.Add<BoxCollider>(Bounds{{-0.3F, 0, -0.3F}, {0.3F, 0.6F, 0.3F}});
    part.Add<ShowNormals>();
    blocks._objectsRoot.emplace_back(part);
  }
  Object& card = bench.AddChild("Facing card", {0, 1.2F, 0});
  ShowMesh(card, MeshBuilder().Box({0.5F, 0.35F, 0.03F}, Color::Hex(0xF6EBD5)).Build("Facing card"), LitMaterial());
  card.Add<LookAtMainCamera>();
  // CopyTheHouse fetches this component from the bench itself, so it must not move to a child.
  bench.Add<LandUtility>()._material = GhostMaterial(Color::Hex(0x8FC8F0).WithAlpha(0.6F));
  auto& merge = bench.Add<Test1>();
  merge._setMaterial = LitMaterial(Color::Hex(0xFFB637));

  auto& swap = bench.Add<MeshReplacerByRef>();
  swap._refmesh = block;
  // A ball of radius 0.3 raised by 0.3 rests on the ground and reaches up to 0.6, just as the
  // block it replaces.
  swap._newMesh = MeshBuilder().Sphere(0.3F, Color::Hex(0x5D7290), {.at = {0, 0.3F, 0}}).Build("Test ball");

  // Stands one unit to the side of the row of blocks and at half their height, so it touches none
  // of them until it is dragged.
  Object& probe = bench.AddChild("Probe", {0, 0.3F, -1});
  ShowMesh(probe, MeshBuilder().Sphere(0.15F, Color::Hex(0xF6EBD5)).Build("Probe"), LitMaterial());
  // The collider has the radius of the visible ball. As a trigger it notices what it overlaps
  // without pushing it away.
  probe.Add<SphereCollider>(0.15F).AsTrigger();
  probe.Add<Test6>();
  bench.Add<Test5>()._sensor = probe;

  bench.AddChild("Timings").Add<Test4>();
  Object& tracker = bench.AddChild("Position log");
  // Has a switch of its own in the experiments card, so turning the bench on does not start the
  // log.
  tracker.SetActive(false);
  auto& track = tracker.Add<Test3>();
  track._host = bench;
  track._subject = probe;
  return bench;
}

/// Copies the finished looks of the house on the plot beside the test bench, as a ghost or as they are.
void CopyTheHouse(Object& bench, bool asItIs) {
  const auto house = WorldRoot().FindInChildren<BuildingManager>();
  // A scene without a building manager has no house to copy, and the press is then ignored.
  if (!house) return;
  auto& copier = bench.Get<LandUtility>();
  // Replaces the list instead of adding to it, so a house copied on an earlier press is not copied
  // again along with this one.
  copier._sourceobjects = {house->GetObject()};
  if (asItIs) {
    copier.CreateCompleteRender();
  } else {
    copier.CreateShadow();
  }
}

/// A dot that follows the pointer, for films of the game.
Object& AddPointerMark(Object& tools) {
  Object& mark = tools.AddChild("Pointer mark");
  mark.SetActive(false);
  // Drawn a little beyond the camera's near plane, where the mark stands.
  ShowMesh(mark, MeshBuilder().Sphere(0.04F, Color{}, {.at = {0, 0, -0.5F}}).Build("Pointer mark"), UnlitMaterial());
  mark.Add<MousPointRender>();
  return mark;
}

// A well for pairs of a name and a switch, with tighter spacing than AddWell gives, in the manner
// of the read-out switches.
Object& AddSwitchWell(Object& card) {
  Object& well = AddWell(card);
  well.Get<LayoutGroup>()._padding = Insets::Sides(kGap, 0);
  well.Get<LayoutGroup>()._spacing = kGap / 2;
  return well;
}

/// A switch that shows and hides `shown`, calling `onShow` first.
void AddSwitchRow(Object& well, const std::string& name, Object& shown, const std::function<void()>& onShow = {}) {
  AddText(well, name, kSmallText);
  // `onShow` is copied because the switch outlives the call that passed it. `shown` is kept by
  // reference, so it has to live as long as the switch can be moved.
  AddSwitch(well).Changed.Add(shown, [&shown, onShow](bool on) {
    if (on && onShow) onShow();
    shown.SetActive(on);
  });
}

/// Where the ground is seen low on the screen, in front of whatever is being built.
Vec3 GroundInView() {
  // Shares of the screen's width and height, counted from the bottom left: halfway across and a
  // fifth of the way up.
  constexpr Vec2 kBelowTheMiddle{0.5F, 0.2F};
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return kZero;
  const Ray ray = camera->ScreenPointToRay(Vec2(kScreenHeight * Runtime::Current().ScreenAspect(), kScreenHeight) *
                                           kBelowTheMiddle);
  // A ray that is level or climbs never meets the ground ahead, and one that is almost level meets
  // it absurdly far away. Both give the origin, which also keeps the division below away from
  // zero.
  if (ray.direction.y > -0.01F) return kZero;
  // Goes along the ray until its height is 0. From a height of 10 with a direction of -0.5 in y,
  // the distance is -10 / -0.5 = 20, and 10 + 20 * -0.5 = 0.
  return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

template <class Opener>
void AddSamplePanelButton(Object& row, const std::string& text, UIExample::EnumExample id, const Opener& close) {
  Button& button = AddSmallButton(row, text);
  auto& opener = button.GetObject().Add<UIExample::OpenPanelButton>();
  opener._id = id;
  // The card is not one of the panel manager's own, so opening a panel there does not close it. It
  // needs this listener, added ahead of the one that opens the sample.
  button.Clicked.Add(opener, close);
  button.Clicked.Add(opener, &UIExample::OpenPanelButton::OpenPanel);
}

void AddExperimentsCard(Object& popup, Object& tools) {
  const auto close = [&popup] { popup.SetActive(false); };
  Object& card = DressAsPopup(popup);
  AddTitle(card, "Experiments");

  // The bench hangs on the tools' object and not on the popup, so it stays in the world when the
  // card is closed.
  Object& bench = AddTestBench(tools);
  Object& pictures = AddSwitchWell(card);
  // The bench is moved each time it is switched on, before it shows. Turning it off and on again
  // therefore brings it to wherever the camera is looking now.
  AddSwitchRow(pictures, "Test bench", bench, [&bench] { bench.SetPosition(GroundInView()); });
  AddSwitchRow(pictures, "Pointer mark", AddPointerMark(tools));
  // Found by the name it is given in AddTestBench, so the two strings have to stay the same.
  AddSwitchRow(AddSwitchWell(card), "Log the probe's place", *bench.FindChild("Position log"));

  Object& scripts = AddRow(card, kCheatGap);
  // These three buttons work on components of the bench itself: Test1, MeshReplacerByRef and Test5
  // must stay on it and not on one of its children.
  AddSmallButton(scripts, "Merge\nblocks").Clicked.Add(bench, [&bench] { bench.Get<Test1>().Create(); });
  AddSmallButton(scripts, "Swap\nmeshes").Clicked.Add(bench, [&bench] { bench.Get<MeshReplacerByRef>().Replace(); });
  AddSmallButton(scripts, "Ray\nahead").Clicked.Add(bench, &Test5::Test);

  Object& copies = AddRow(card, kCheatGap);
  AddSmallButton(copies, "Ghost of\nthe house").Clicked.Add(bench, [&bench] { CopyTheHouse(bench, false); });
  AddSmallButton(copies, "Copy of\nthe house").Clicked.Add(bench, [&bench] { CopyTheHouse(bench, true); });

  Object& scenes = AddRow(card, kCheatGap);
  for (const auto& [text, scene] : {std::pair("Game", GameManager::GAME_SCENE),
                                    {"Wood\nfarm", LoadMaterialMining::MATERIAL_SNECES[0]},
                                    {"Clay\nfarm", LoadMaterialMining::MATERIAL_SNECES[1]}}) {
    Button& button = AddSmallButton(scenes, text);
    auto& loader = button.GetObject().Add<game::LoadScene>();
    loader._button = button;
    loader._sceneName = scene;
    // The card lives on an object that is kept between scenes, so loading another scene would
    // leave it open without this.
    button.Clicked.Add(popup, close);
  }

  Object& panels = AddRow(card, kCheatGap);
  AddSamplePanelButton(panels, "Sample\npanel", UIExample::EnumExample::H, close);

  Label& notes = AddText(card, "", kSmallText);
  notes._color = kSoftInk;
  notes.GetObject().Add<DebugText>();
  AddCloseButton(card).Clicked.Add(popup, close);
}

// `experiments` may still be empty when this runs: the card only keeps a reference to it for the
// corner button, and the popup is filled afterwards.
void AddToolCard(Object& popup, Object& screen, Object& experiments) {
  const auto close = [&popup] { popup.SetActive(false); };
  Object& card = DressAsPopup(popup);
  AddTitle(card, "Developer tools");
  AddReadOutSwitches(card, screen);
  AddCheats(card);

  Object& row = AddRow(card, kCheatGap);
  Button& console = AddSmallButton(row, "Console", kAccent);
  console.Clicked.Add(popup, close);
  console.Clicked.Add(popup, [] { OpenDebugConsole(ConsoleTab::kOptions); });
  AddSmallButton(row, "Clean\nmemory").Clicked.Add(row.Add<CleanMemoryButton>(), &CleanMemoryButton::CleanMemory);
  // The sound test is given the screen panel, which lies under this popup, so the press that opens
  // it also closes the popup. The new size makes its button match its neighbours.
  Button& soundTest = Resize(AddSoundTest(screen, row), kCheatSize);
  soundTest.Clicked.Add(popup, close);
  // Hidden as soon as it shows: the console, beside it, has taken the place of the panel it stood for.
  Button& oldPanel = AddSmallButton(row, "Debug\npanel");
  auto& debugPanel = row.Add<DebugPanelButton>();
  debugPanel._button = oldPanel.GetObject();
  oldPanel.Clicked.Add(debugPanel, &DebugPanelButton::ShowDebugPanel);

  Label& version = AddText(card, "", kSmallText);
  version._color = kSoftInk;
  card.Add<ProjectVersion>()._version = version;
  AddCloseButton(card).Clicked.Add(popup, close);

  // Over the card's corner, as the close button is: the card has no room left on a phone.
  Object& corner = Pin(AddWidget(card, "Experiments button", Vec2(kTouchSize)), anchor::kTopLeft, {-48, 48});
  AddBox(corner, Vec2(116), kPaper, kPillBox);
  AddIcon(corner, "plus", 64);
  Button& tryOut = MakeButton(corner);
  // The cards take turns: this one closes as the other opens, so they are never stacked by this
  // button.
  tryOut.Clicked.Add(popup, close);
  tryOut.Clicked.Add(experiments, [&experiments] { experiments.SetActive(true); });
}

/// Only its end shows, so that it takes no room from the HUD.
Button& AddTab(Object& screen) {
  // Pinned to the left edge and then moved out by half its width, so half of the touch area lies
  // beyond the screen.
  Object& area = Pin(AddWidget(screen, "Developer tab", Vec2(kTouchSize)), anchor::kLeft, {-kTouchSize / 2, 0});
  AddBox(area, {kTouchSize, 96}, kCream.WithAlpha(0.7F), kRoundBox);
  // Pinned to the right end, because that is the half of the tab that can be seen.
  Pin(AddIcon(area, "bolt", 56), anchor::kRight, {-12, 0});
  return MakeButton(area);
}

}  // namespace

void AddDeveloperTools(Object& object) {
  object.Add<DontDestroy>();
  // The start waits for a scene's Loaded signal and does not happen within this call.
  if (Device().IsDeveloper()) Slot<Scenes>().Loaded.Add(object, StartDebugConsole);

  Object& canvas = AddCanvas(object, "Developer tools", kDeveloperOrder);
  // On the canvas, so that it covers the tab, both cards and the read-outs at once.
  canvas.Add<DisablerNonDebug>();
  Object& screen = AddPanel(canvas, "Screen");
  // Only the screen panel is handed over, with the tab and the read-outs on it. The two cards are
  // panels beside it and are not in the list.
  screen.Add<UIAlfaToggle>()._canvasGroup = {WidgetOf(screen)};
  Button& tab = AddTab(screen);

  Object& popup = AddPanel(canvas, "Tool card");
  popup.SetActive(false);
  Object& experiments = AddPanel(canvas, "Experiments");
  experiments.SetActive(false);
  AddToolCard(popup, screen, experiments);
  // Takes the outer object and not the canvas, since the bench and the pointer mark are meshes in
  // the world and no widgets.
  AddExperimentsCard(experiments, object);
  tab.Clicked.Add(popup, [&popup] { popup.SetActive(true); });
}

std::vector<Ref<Object>> AddSamplePanels(Object& canvas) {
  using UIExample::EnumExample;
  std::vector<Ref<Object>> panels;
  // Makes one panel of the given class, switched off, and files it in the order of the calls,
  // which is the order the manager receives.
  const auto add = [&]<class Panel>(EnumExample id, const std::string& name, const std::string& body) {
    Object& root = AddPanel(canvas, name);
    root.SetActive(false);
    root.Add<Panel>()._id = id;
    Object& card = DressAsPopup(root);
    AddTitle(card, name);
    AddBody(card, body);
    // Goes back through the manager, which opened the panel, where the developers' own cards
    // simply switch themselves off.
    AddCloseButton(card).Clicked.Add(root, [] { UI::Instance()->BackWithOptionalEvents(); });
    panels.emplace_back(root);
  };
  // The game's panels hold every other id. The first to open is destroyed when it closes, and leaves the id to the
  // second.
  add.operator()<UIExample::DestroyablePanelExample>(
      EnumExample::H, "Sample panel", "Opened by its id, 7. Once closed it is gone, and 7 opens another.");
  // The panel's class appears in none of the arguments and cannot be deduced, so the call operator
  // is written out to name it.
  add.operator()<UIExample::PanelExample>(EnumExample::H, "Sample panel that stays", "Opened by its id, 7.");
  return panels;
}

void MakeConsoleButton(Object& widget) {
  // At a scale of 1 the widget does not shrink under the finger, so a press gives nothing away.
  widget.Add<DebugConsoleButton>()._pressedScale = 1;
}

}  // namespace scenes
