#include "scenes/ui/developer_tools.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "engine/scene/scenes.h"
#include "game/core/events/events.h"
#include "game/core/util/scene_helpers.h"
#include "game/ui/devtools/cheat_buttons.h"
#include "game/ui/devtools/console_buttons.h"
#include "game/ui/devtools/debug_options.h"
#include "game/ui/devtools/panel_widget.h"
#include "game/ui/devtools/read_outs.h"
#include "game/ui/devtools/recording_aids.h"
#include "game/ui/hud/event_buttons.h"
#include "scenes/ui/sound_test.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kCheatGap = 24;
constexpr Vec2 kCheatSize{(kContentWidth - 2 * kCheatGap) / 3, kTouchSize};
constexpr float kSmallText = 34;
constexpr Color kWarningText = Color::Hex(0xFFCC59);
constexpr Color kErrorText = Color::Hex(0xFFA094);

Label& AddReading(Object& row, std::string text, Color color = kCream) {
  Label& label = AddText(row, std::move(text), kSmallText);
  label._color = color;
  return label;
}

/// Gives the row of readings, which has the frame rate already.
Object& DressAsReadOut(Object& root, WidgetType type) {
  Widget& panel = root.Add<Widget>().Resize({0, 96}).Pin(anchor::kTop);
  panel._pivot = anchor::kCenter;
  panel._fitWidth = true;
  auto& row = root.Add<LayoutGroup>();
  row._flow = Flow::kRow;
  row._spacing = kGap / 2;
  row._padding = Insets::Sides(kGap, 0);
  Stretch(AddBox(root, {}, kInk, kRoundBox));

  auto& widget = root.Add<PanelWidget>();
  widget._widgetType = type;
  widget._panel = panel;
  widget._defaultPosition = {0, -2.8F * kHudHeight};
  root.Add<FPS>()._tmp = AddReading(root, "");
  AddReading(root, "fps");
  return root;
}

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
    maker._panel = ObjectTemplate(name, [type](Object& root) { BuildReadOut(root, type); });
    maker._parent = screen;
    group._toggles.emplace_back(toggle);
  }
}

Button& AddSmallButton(Object& row, const std::string& text, Color color = kPaper) {
  Button& button = AddButton(row, text, kCheatSize, color);
  AddText(button.GetObject(), text, kSmallText);
  return button;
}

template <class Cheat>
Cheat& AddCheat(Object& row, const std::string& text) {
  Button& button = AddSmallButton(row, text);
  auto& cheat = button.GetObject().Add<Cheat>();
  cheat._button = button;
  return cheat;
}

void ResetLogCounts() {
  if (const auto counts = WorldRoot().FindInChildren<LogNotification>()) counts->ResetLogCount();
}

void AddCheats(Object& card) {
  using enum ButtonShowAds::TypeADS;
  Object& ads = AddRow(card, kCheatGap);
  AddCheat<ButtonShowAds>(ads, "Rewarded")._typeADS = REWARD;
  AddCheat<ButtonShowAds>(ads, "Interstitial")._typeADS = INTERSTITIAL;
  AddCheat<ButtonShowAds>(ads, "Banner")._typeADS = BANNER;

  Object& levels = AddRow(card, kCheatGap);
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

void AddToolCard(Object& popup, Object& screen) {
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
  Button& soundTest = Resize(AddSoundTest(screen, row), kCheatSize);
  soundTest.Clicked.Add(popup, close);

  Label& version = AddText(card, "", kSmallText);
  version._color = kSoftInk;
  card.Add<ProjectVersion>()._version = version;
  AddCloseButton(card).Clicked.Add(popup, close);
}

/// Only its end shows, so that it takes no room from the HUD.
Button& AddTab(Object& screen) {
  Object& area = Pin(AddWidget(screen, "Developer tab", Vec2(kTouchSize)), anchor::kLeft, {-kTouchSize / 2, 0});
  AddBox(area, {kTouchSize, 96}, kCream.WithAlpha(0.7F), kRoundBox);
  Pin(AddIcon(area, "bolt", 56), anchor::kRight, {-12, 0});
  return MakeButton(area);
}

}  // namespace

void AddDeveloperTools(Object& object) {
  object.Add<DontDestroy>();
  if (Device().IsDeveloper()) Slot<Scenes>().Loaded.Add(object, StartDebugConsole);

  Object& canvas = AddCanvas(object, "Developer tools", kDeveloperOrder);
  canvas.Add<DisablerNonDebug>();
  Object& screen = AddPanel(canvas, "Screen");
  screen.Add<UIAlfaToggle>()._canvasGroup = {WidgetOf(screen)};
  Button& tab = AddTab(screen);

  Object& popup = AddPanel(canvas, "Tool card");
  popup.SetActive(false);
  AddToolCard(popup, screen);
  tab.Clicked.Add(popup, [&popup] { popup.SetActive(true); });
}

void MakeConsoleButton(Object& widget) {
  widget.Add<DebugConsoleButton>()._pressedScale = 1;
}

}  // namespace scenes
