/*
 * Builds two ways to offer a look: a sheet at the bottom of the screen with a scrolling strip of
 * tiles, and a popup with a single offer. Each has a managed panel for what is seen and a separate
 * child of the screen for the component that runs it, joined through public fields. When the sheet
 * is asked for, a listener first swaps the tile template to suit the family, and the menu then
 * builds its tiles from it.
 */
#include "scenes/ui/choice.h"

#include <algorithm>
#include <utility>

#include "engine/ui/entrance.h"
#include "engine/ui/scroll_strip.h"
#include "game/ads/ads_button_checker.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/ui/choice/button_select.h"
#include "game/ui/choice/item_select.h"
#include "game/ui/choice/popup_panel.h"
#include "game/ui/choice/select_menu.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/panel_ids.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kSheetWidth = 1008;
constexpr float kSheetPadding = 28;
constexpr float kStripWidth = kSheetWidth - 2 * kSheetPadding;
/// Four fit the strip, and a fifth peeks in.
constexpr Vec2 kTileSize{208, 216};
constexpr Insets kRoomForLips{.top = 4, .bottom = 16};
/// On a screen wider than a phone's, the share of its width that the sheet takes, up to room for eight tiles.
constexpr float kWideShare = 0.56F;
// Eight tiles have seven gaps between them, each of kGap / 2.
constexpr float kWidestStrip = 8 * kTileSize.x + 7 * kGap / 2;

/// Widens the sheet and its strip on a wide screen, so that the tiles are not crowded into its middle.
class SheetWidth : public Component {
 public:
  // Set by the scene.
  Ref<Widget> _strip;
  Ref<Widget> _row;

 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

  // Runs on every update as well, so the sheet follows a change in its parent's width. Up to a
  // width of 1800 the strip keeps its 952, since 1800 * 0.56 - 56 = 952. At 2400 it becomes 1288
  // and the sheet 1344. Strip and row must get the same width, and the sheet the padding on top.
  void Fit() {
    const float room = GetObject().Parent()->Get<Widget>().Size().x;
    const float strip = std::clamp(room * kWideShare - 2 * kSheetPadding, kStripWidth, kWidestStrip);
    GetObject().Get<Widget>()._size.x = strip + 2 * kSheetPadding;
    _strip->_size.x = strip;
    _row->_size.x = strip;
  }
};

// Puts the select component on the button's own object and wires what tiles and popup have in
// common. The caller fills in the preview and the containers. It returns the base type, so that
// callers treat each kind alike.
template <class Select = ButtonSelect>
ButtonSelect& AddSelect(Button& button) {
  Object& object = button.GetObject();
  button._greysOut = false;
  auto& select = object.Add<Select>();
  select._button = button;
  select._audioSource = AddAudioSourceComponent(object);
  select._adsChecker = object.Add<AdsButtonChecker>();
  return select;
}

Object& AddPickedLook(Object& tile) {
  Object& look = AddPanel(tile, "Picked");
  // The fill is fully transparent, so the preview shows through and just the green frame is seen.
  Stretch(AddBox(look, {}, kGreen.WithAlpha(0), {.radius = kButtonRadius, .borderWidth = 10, .borderColor = kGreen}));
  PopIn(Pin(AddIcon(look, "check", 76), anchor::kTopRight, {-4, -4}).GetObject());
  return look;
}

template <class Select>
void BuildTile(Object& tile) {
  ButtonSelect& select = AddSelect<Select>(DressAsButton(tile, kTileSize, kPaper));
  select._iconPreview = AddWidget(tile, "Preview", kTileSize - 24.0F).Add<Image>();
  // An empty panel: a free tile has no badge, yet the select component still gets an object for
  // that state.
  select._simpleContainer = AddPanel(tile, "Free");
  select._checkerContainer = AddPickedLook(tile);
  select._adsContainer = Pin(AddIcon(tile, "video", 72), anchor::kBottomRight, {-12, 8}).GetObject();
  Object& price = Pin(AddPill(tile, {0, 64}), anchor::kBottom, {0, 8});
  AddIcon(price, "coin", 48);
  select._priceText = AddText(price, "", kCaptionSize);
  select._buyableContainer = price;
}

/// Gives the sheet the tiles of the family it is about to offer: paints and windows have buttons of their own.
class TileTemplates : public Component {
 public:
  // Set by the scene.
  Ref<SelectMenu> _menu;
  ObjectTemplate _colours;
  ObjectTemplate _windows;
  ObjectTemplate _others;

 private:
  // Before the menu's own, which builds the tiles as soon as the request arrives.
  void OnCreate() override {
    EventManager::StartListening(events::kShowSelectMenu, *this, [this](const EventData& payload) {
      const auto* request = payload.Value<DataSelect>();
      if (request == nullptr) return;
      const std::string_view family = request->SelectionID();
      const bool isOpening = family == events::kSelectedExteriorWindow || family == events::kSelectedExteriorDoor;
      // Doors share the windows' template. The choice has to be made before the menu handles the
      // same event, or it would build the tiles of the previous family.
      _menu->_selectButtonPrefab = family == events::kSelectedColor ? _colours : isOpening ? _windows : _others;
    });
  }
};

/// A badge at one end of the strip whose arrow points at looks that lie beyond it.
Object& AddMoreCue(Object& strip, Vec2 end, std::string arrow) {
  constexpr float kCueSize = 92;
  // With an x of 0 at the left end and 1 at the right, the offset comes to kGap and -kGap, so
  // either badge sits inside the strip by the same distance.
  Object& cue = Pin(AddBox(strip, Vec2(kCueSize), kPaper, kPillBox), end, {-end.x * 2 * kGap + kGap, 0}).GetObject();
  cue.SetName("More");
  AddIcon(cue, std::move(arrow), 56);
  // Hidden at first; the strip holds both badges as _moreBefore and _moreAfter.
  cue.SetActive(false);
  return cue;
}

Object& AddSheet(Object& panel) {
  Object& sheet = Pin(AddCard(AddSafeArea(panel), kSheetWidth), anchor::kBottom);
  auto& column = sheet.Get<LayoutGroup>();
  column._padding = Insets::All(kSheetPadding);
  column._spacing = kGap / 2;
  sheet.Add<Entrance>()._fromOffset = {0, -160};
  KeepWorkAboveWhileUp(WidgetOf(sheet));
  return sheet;
}

// Makes one complete face for a button, icon and caption in a row. The popup's button holds
// several, one for each state.
Object& AddCaptionLook(Object& button, const std::string& icon, std::string text) {
  Object& look = AddRow(button, kGap / 2);
  AddIcon(look, icon, 76);
  AddText(look, std::move(text), kButtonTextSize);
  return look;
}

}  // namespace

Object& AddSelectMenu(Object& screen, std::shared_ptr<const ItemStorage> items) {
  Object& panel = AddManagedPanel<BasePanel>(screen, panels::kSelectMenu, "Choice sheet").GetObject();
  WidgetOf(panel)._blocksPointer = true;
  Object& sheet = AddSheet(panel);
  AddText(sheet, "Pick your favourite", kBodySize);
  // The strip is taller than a tile by 4 above and 16 below, 236 in all. The row gets the same
  // insets as padding further down, so the two must change together.
  ScrollStrip& strip = AddScrollStrip(sheet, Vec2(kStripWidth, kTileSize.y) + kRoomForLips.Total(), Flow::kRow);
  Widget& row = *strip._content;
  row._size.x = kStripWidth;
  strip._moreBefore = AddMoreCue(strip.GetObject(), anchor::kLeft, "arrow_left");
  strip._moreAfter = AddMoreCue(strip.GetObject(), anchor::kRight, "arrow_right");
  row.GetObject().Get<LayoutGroup>()._padding = kRoomForLips;
  auto& width = sheet.Add<SheetWidth>();
  width._strip = WidgetOf(strip);
  width._row = row;

  Object& object = screen.AddChild("Select menu");
  // Added before the menu so that its listener is registered first; the other way round, the menu
  // would answer a request with the old template.
  auto& templates = object.Add<TileTemplates>();
  auto& menu = object.Add<SelectMenu>();
  templates._menu = menu;
  templates._colours = ObjectTemplate("Colour choice", BuildTile<ButtonSelectColor>);
  templates._windows = ObjectTemplate("Window choice", BuildTile<ButtonSelectWindow>);
  templates._others = ObjectTemplate("Choice", BuildTile<ButtonSelect>);
  menu._container = panel.Get<BasePanel>();
  // Stands until the first request picks a template by family.
  menu._selectButtonPrefab = templates._others;
  menu._buttonsParent = row;
  menu._itemStorage = std::move(items);
  return panel;
}

Object& AddChoicePopup(Object& screen) {
  constexpr float kPreviewSize = 420;
  Object& panel = AddManagedPanel<BasePanel>(screen, panels::kChoicePopup, "Offer").GetObject();
  Object& card = DressAsPopup(panel);
  AddTitle(card, "Something special!");
  auto& preview = AddWidget(AddWell(card), "Preview", Vec2(kPreviewSize)).Add<Image>();
  AddBody(card, "Would you like to try this one?");
  ButtonSelect& select = AddSelect(DressAsButton(card.AddChild("Take"), kWideButton, kAccent));
  select._iconPreview = preview;
  // This caption and the two rows after it are faces of the same button for the free, taken and
  // video states, so they share its space.
  select._simpleContainer = AddText(select.GetObject(), "Take it", kButtonTextSize).GetObject();
  select._checkerContainer = AddCaptionLook(select.GetObject(), "check", "Yours!");
  select._adsContainer = AddCaptionLook(select.GetObject(), "video", "Take it");

  // Lives beside the panel, not inside it, and holds the panel as its container.
  auto& popup = screen.AddChild("Choice popup").Add<PopupPanel>();
  Button& close = AddCloseButton(card);
  PopIn(close.GetObject());
  close.Clicked.Add(popup, &PopupPanel::ClosePanel);
  popup._container = panel;
  popup._buttonSelect = select;
  // The popup gets the button's object along with a timeout of 1, besides being called when it is
  // clicked.
  popup._closeButton = close.GetObject();
  popup._closeButtonTimeout = 1;
  return panel;
}

}  // namespace scenes
