/*
 * Builds the interface of the farming scenes, along with the resource counter and shortage screen
 * that the game scene uses too. AddFarmingUi puts a panel manager on a new canvas and files the
 * gameplay and settings panels with it, while the joystick and the counters stand beside them.
 */
#include "scenes/ui/farming_ui.h"

#include <utility>

#include "game/farming/inventory/inventory_ui.h"
#include "game/farming/inventory/resources_screen.h"
#include "game/ui/panels/ui.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/panel_builder.h"
#include "scenes/ui/screens.h"
#include "scenes/ui/settings_panel.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

std::string IconOf(ResourcesID resource) {
  // Everything but wood gets the bricks, so a new resource would show them too until it has a case
  // here.
  return resource == ResourcesID::WOOD ? "wood" : "bricks";
}

void AddResourceCounter(Object& safeArea) {
  constexpr float kScale = 0.8F;
  // Below the coins, and below the gain that shows under them for a moment.
  constexpr float kDrop = kTouchSize + 3 * kGap;
  auto& counter = safeArea.Add<InventoryUI>();
  Object& row = Pin(AddRow(safeArea), anchor::kTopLeft, {0, -kDrop});
  row.SetName("Resources");
  KeepWorkBelow(WidgetOf(row));
  row.SetLocalScale(Vec3(kScale));
  counter._container = row;
  // The labels are filed in the order of `kAllResources`, as the icons of the shortage screen are.
  for (const ResourcesID resource : kAllResources)
    counter._currentResources.emplace_back(AddCounter(row, IconOf(resource)));
}

Object& AddResourcesScreen(Object& screen) {
  auto& panel = AddManagedPanel<LoadMaterialMining>(screen, panels::kResources, "Resources");
  // The watcher has an object of its own because the panel is switched off until there is a
  // shortage to show.
  screen.AddChild("Shortage watch").Add<ResourcesPopup>()._screen = panel;
  for (const ResourcesID resource : kAllResources) panel._resourcesImages.push_back(Sprite::Icon(IconOf(resource)));

  Object& card = DressAsPopup(panel.GetObject());
  // Wood is only the first picture: the panel holds this image and an icon for each resource to
  // put in it.
  panel._image = AddEmblem(card, IconOf(ResourcesID::WOOD));
  AddTitle(card, "Running low");
  AddBody(card, "This job needs more materials. A short trip will fetch them.");
  // The count alone would not say which number is which.
  Object& count = AddColumn(AddWell(card), 0);
  panel._requireResourcesText = AddText(count, "", kTitleSize);
  AddText(count, "you have / the job needs", kCaptionSize);
  panel._button = AddMainButton(card, "Get more", "arrow_right");
  return panel.GetObject();
}

Joystick& AddFarmingUi(Object& root) {
  Object& canvas = AddCanvas(root, "UI");
  auto& ui = canvas.Add<UI>();
  ui._initPanelId = panels::kGameplay;
  ui._canvasPanels.emplace_back(AddGameplayScreen(canvas));
  Joystick& joystick = AddJoystick(canvas);
  // Where it rests the character's way would be out of sight.
  KeepWorkAbove(joystick.GetObject().FindChild(kJoystickRest)->Get<Widget>());
  Object& hud = AddSafeArea(canvas, "HUD");
  AddResourceCounter(hud);
  ui._canvasPanels.emplace_back(AddSettingsPanel(canvas, AddSettingsButton(hud)));
  MeasureFreeScreen();
  return joystick;
}

Label& AddPlaceTag(Object& anchor, std::string icon, std::string text) {
  Label& label = AddCounter(AddCanvas(anchor, "Tag", kMapOrder), std::move(icon), std::move(text));
  // The anchor goes on the label's parent, the whole pill, so that the icon travels with the text.
  WidgetOf(*label.GetObject().Parent())._worldAnchor = anchor;
  return label;
}

}  // namespace scenes
