/*
 * Assembles the game scene's canvas in three layers: the screens, the overlays that stand outside
 * the panels, and the popups over both. Screens and popups are filed with the panel manager, while
 * the overlays are not and are shown or hidden by other means. The free part of the screen is
 * measured from widgets that were named while these layers were built.
 */
#include "scenes/ui/game_ui.h"

#include "game/building/cursor/joystick_cursor.h"
#include "game/ui/devtools/recording_aids.h"
#include "game/ui/hud/level_number_text.h"
#include "game/ui/panels/ui.h"
#include "scenes/house/look_catalog.h"
#include "scenes/ui/choice.h"
#include "scenes/ui/coin_counter.h"
#include "scenes/ui/developer_tools.h"
#include "scenes/ui/farming_ui.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/house_progress_bar.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/map_overlays.h"
#include "scenes/ui/popups.h"
#include "scenes/ui/rating_popup.h"
#include "scenes/ui/screens.h"
#include "scenes/ui/settings_panel.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

void AddScreens(Object& canvas, UI& ui) {
  ui._canvasPanels.emplace_back(AddStartScreen(canvas));
  Object& gameplay = AddGameplayScreen(canvas);
  // The corner is kept free whether or not the number is showing, so the view holds still between
  // screens.
  KeepWorkAbove(WidgetOf(Pin(AddLevelNumber(AddSafeArea(gameplay)), anchor::kBottomRight)));
  ui._canvasPanels.emplace_back(gameplay);
}

/// The gameplay screen is hidden under every popup, so whatever must go on listening stands outside the panels.
void AddOverlays(Object& canvas) {
  Joystick& joystick = AddJoystick(canvas);
  // The joystick comes and goes here, so its room counts only where it may be up; the farming
  // scenes reserve it throughout.
  KeepWorkAboveWhileUp(joystick.GetObject().FindChild(kJoystickRest)->Get<Widget>());
  joystick.GetObject().SetActive(false);
  // Sits on the canvas because the joystick itself starts switched off.
  canvas.Add<JoyStickManager>()._joy = joystick;
  AddTutorMenu(canvas);
  AddToolProgressBar(canvas);
  AddSmilePopup(canvas);

  Object& hud = AddSafeArea(canvas, "HUD");
  AddCoinCounter(hud);
  // On the map the second row belongs to the city switcher.
  Object& whileBuilding = AddBuildingCurtain(hud);
  // Starts hidden, since no house is being built yet; the curtain opens itself when a level is
  // initialized.
  whileBuilding.SetActive(false);
  AddResourceCounter(whileBuilding);
  AddCitySwitcher(hud);
  AddStartButton(hud);
  AddHouseProgressBar(hud);
  AddLoadingScreen(canvas);
}

void AddPopups(Object& canvas, UI& ui) {
  // Made before the popups so that they cover it, and handed to the settings panel further down.
  ButtonSettings& settingsButton = AddSettingsButton(AddSafeArea(canvas));
  ui._canvasPanels.emplace_back(AddSelectMenu(canvas, Looks().Storage()));
  ui._canvasPanels.emplace_back(AddChoicePopup(canvas));
  for (const Ref<Object>& popup : AddLevelPopups(canvas)) ui._canvasPanels.push_back(popup);
  ui._canvasPanels.emplace_back(AddResourcesScreen(canvas));
  ui._canvasPanels.emplace_back(AddRatingPopup(canvas));
  ui._canvasPanels.emplace_back(AddSettingsPanel(canvas, settingsButton));
  ui._canvasPanels.emplace_back(AddNoInternetMenu(canvas));
  for (const Ref<Object>& sample : AddSamplePanels(canvas)) ui._canvasPanels.push_back(sample);
}

}  // namespace

void AddGameUi(Object& root) {
  Object& canvas = AddCanvas(root, "UI");
  auto& ui = canvas.Add<UI>();
  canvas.Add<UIAlfaToggle>()._canvasGroup = {canvas.Add<Widget>().Stretch()};
  // Each of these lies over the one before.
  AddScreens(canvas, ui);
  AddOverlays(canvas);
  AddPopups(canvas, ui);
  MeasureFreeScreen();
}

}  // namespace scenes
