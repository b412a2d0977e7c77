#include "scenes/ui/game_ui.h"

#include <string>
#include <utility>

#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/ui.h"
#include "scenes/ui/coin_counter.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/map_overlays.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

Object& AddPlainPanel(Object& canvas, std::string name, int id) {
  Object& panel = AddPanel(canvas, std::move(name));
  panel.Add<BasePanel>()._id = id;
  panel.SetActive(false);
  return panel;
}

void AddScreens(Object& canvas, UI& ui) {
  ui._canvasPanels.emplace_back(AddPlainPanel(canvas, "Start screen", panels::kStartScreen));
  ui._canvasPanels.emplace_back(AddPlainPanel(canvas, "Gameplay", panels::kGameplay));
}

/// The gameplay screen is hidden under every popup, so whatever must go on listening stands outside the panels.
void AddOverlays(Object& canvas) {
  AddToolProgressBar(canvas);
  AddSmilePopup(canvas);

  Object& hud = AddSafeArea(canvas, "HUD");
  AddCoinCounter(hud);
  AddCitySwitcher(hud);
  AddStartButton(hud);
}

}  // namespace

void AddGameUi(Object& root) {
  Object& canvas = AddCanvas(root, "UI");
  auto& ui = canvas.Add<UI>();
  // Each of these lies over the one before.
  AddScreens(canvas, ui);
  AddOverlays(canvas);
}

}  // namespace scenes
