/*
 * Builds the screens around play: launch, loading, start, gameplay and the notice of a lost
 * connection. The launch and loading screens stand on their own canvases, while the others are
 * managed panels returned to the caller. The countryside is a shared backdrop made of plain round
 * boxes and tree icons. The start screen changes with the remote config: with the map enabled it
 * has no prompt and also listens for a house that begins to load.
 */
#include "scenes/ui/screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/entrance.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/screens/loading_bar.h"
#include "game/ui/screens/loading_screen.h"
#include "game/ui/screens/main_menu.h"
#include "game/ui/screens/no_internet.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// `top` is in shares of the screen.
void AddHill(Object& screen, Vec2 top, float radius, Color color) {
  // A circle hung by its top point, so what shows is its cap. The radius sets how flat that is:
  // 500 units from the crest, a radius of 1700 has dropped about 75 units and one of 9000 about
  // 14.
  Widget& hill = WidgetOf(AddBox(screen, Vec2(2 * radius), color, theme::kRoundBox));
  hill.Pin(top)._pivot = anchor::kTop;
}

// A flat body with two round puffs standing in it. For a width of 330 the body is 89 high and the
// puffs are 145 and 99 across, the larger 26 to the right of the middle, the smaller 56 to the
// left and 16 higher.
void AddCloud(Object& screen, Vec2 place, float width) {
  Object& cloud = Pin(AddBox(screen, {width, width * 0.27F}, theme::kPaper, theme::kRoundBox), place).GetObject();
  Pin(AddBox(cloud, Vec2(width * 0.44F), theme::kPaper, theme::kRoundBox), anchor::kBottom, {width * 0.08F, 0});
  Pin(AddBox(cloud, Vec2(width * 0.3F), theme::kPaper, theme::kRoundBox), anchor::kBottom,
      {width * -0.17F, width * 0.05F});
}

void AddStartPrompt(Object& panel) {
  Label& prompt = AddSceneText(AddSafeArea(panel), "Tap to start");
  Pin(prompt, anchor::kBottom, {0, theme::kThumbHeight});
  prompt.GetObject().Add<Entrance>()._duration = 0.6F;
  ScaleTo(prompt.GetObject(), Vec3(1.06F), 1).SetEase(Ease::kInOutQuad).SetLoops(Tween::kForever, Tween::Loop::kYoyo);
}

}  // namespace

// Goes from back to front, so the order of the calls matters: clouds, two side hills, the wide
// near hill, then the trees. The trees' feet are at 0.08 of the height, below the near hill's
// crest at 0.14, so they stand on its grass.
void AddCountryside(Object& screen) {
  AddCloud(screen, {0.1F, 0.88F}, 330);
  AddCloud(screen, {0.92F, 0.8F}, 240);
  AddHill(screen, {0.12F, 0.23F}, 1700, palette::kLime);
  AddHill(screen, {0.95F, 0.2F}, 1500, palette::kLeaf);
  AddHill(screen, {0.45F, 0.14F}, 9000, palette::kGrass);
  for (const float x : {0.11F, 0.27F, 0.87F})
    WidgetOf(AddIcon(screen, "tree", 190)).Pin({x, 0.08F})._pivot = anchor::kBottom;
}

LoadingBar& AddLaunchScreen(Object& root) {
  constexpr float kLogoSize = 440;
  constexpr float kLoadTime = 0.4F;
  Object& screen = AddPanel(AddCanvas(root, "Launch canvas"), "Launch screen");
  DressAsScreen(screen);
  AddCountryside(screen);

  Object& column = Pin(AddColumn(screen, 2 * theme::kGap), anchor::kCenter, {0, 100});
  BoxStyle frame = theme::kCardBox;
  frame.radius = 114;
  // The frame is 476 wide around a logo of 440, which leaves a rim of 18 on each side.
  AddIcon(AddBox(column, Vec2(kLogoSize + 36), theme::kPaper, frame).GetObject(), "logo", kLogoSize);
  AddText(column, "Quietcraft 3D", 128);

  auto& bar = screen.Add<LoadingBar>();
  bar._imgProgress = AddProgressBar(column);
  bar._timeLoad = kLoadTime;
  return bar;
}

void AddLoadingScreen(Object& root) {
  constexpr int kDotCount = 3;
  Object& canvas = AddCanvas(root, "Loading screen");
  auto& loading = canvas.Add<LoadingScreen>();
  // The component and its canvas share one object, and the card below is what gets switched off,
  // so the component is not switched off with it.
  loading._root = canvas.Get<Canvas>();

  // It fades in slowly, so that a quick load does not flash.
  Object& card = AddCard(canvas, 440);
  card.Add<Entrance>()._duration = 0.8F;
  card.SetActive(false);
  loading._container = card;
  AddIcon(card, "house", 200);
  AddText(card, "Loading");
  Object& dots = AddRow(card, theme::kGap / 2);
  for (int i = 0; i < kDotCount; ++i) {
    // Stored in the order of the row, from left to right.
    loading._loadingDots.emplace_back(AddBox(dots, Vec2(36), theme::kAccent, theme::kRoundBox).GetObject());
  }
}

Object& AddStartScreen(Object& screen) {
  auto& menu = AddManagedPanel<MainMenu>(screen, panels::kStartScreen, "Start screen");
  // A canvas inside the menu, so it goes on and off with it, but with a sorting order of its own
  // that places the tap area behind other buttons.
  Object& backdrop = AddCanvas(menu.GetObject(), "Backdrop", theme::kBackdropOrder);
  AddTapArea(backdrop).Clicked.Add(menu, &MainMenu::OnClickTapToStart);

  if (RemoteConfigGameValueParser::MapEnabled()) {
    // The map has buttons of its own to say what comes next, and starting a house is as good as the tap.
    EventManager::StartListening(events::kHouseLoadStart, menu, [&menu] {
      // The listener stays registered while the menu is switched off, and houses can load then
      // too. Without this check such a load would count as a tap on a start screen that is not
      // there.
      if (menu.IsLive()) menu.OnClickTapToStart();
    });
  } else {
    AddStartPrompt(menu.GetObject());
  }
  return menu.GetObject();
}

// The panel carries its component and no widgets.
Object& AddGameplayScreen(Object& screen) {
  return AddManagedPanel<Gameplay>(screen, panels::kGameplay, "Gameplay").GetObject();
}

Object& AddNoInternetMenu(Object& screen) {
  // Sits beside the panel, since the check has to run while the panel is switched off.
  screen.AddChild("Internet check").Add<CheckerInternet>();
  Object& panel = AddManagedPanel<NoInternetMenu>(screen, panels::kNoInternet, "No internet").GetObject();
  Object& card = DressAsPopup(panel);
  AddEmblem(card, "no_internet");
  AddTitle(card, "No connection");
  AddBody(card, "Please check your internet connection.");
  return panel;
}

}  // namespace scenes
