/*
 * Composes interface pieces from small functions that add components to an object and hand back
 * the part a caller goes on with. A widget comes first, then `LineUp` gives it a layout and
 * `Paint` a face; cards, pills, buttons and popups are stacked from these. `LineUp`, `Pin` and
 * `Stretch` reach for the widget through `WidgetOf`, so it has to be on the object before they
 * run. Results live on the objects themselves, and later assignments override earlier ones: a
 * fixed width, for instance, must be set after `LineUp` or `AddText` has turned fitting on.
 */
#include "scenes/ui/widgets.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/entrance.h"
#include "engine/ui/placement.h"
#include "game/core/audio/button_sound.h"
#include "game/ui/hud/force_update_child_width.h"
#include "game/ui/hud/joystick_events.h"

namespace scenes {

using namespace engine;
using namespace theme;

namespace {

// Higher than `kDeveloperOrder` (400) and `kAdsOrder` (500), so an open list is sorted above those
// canvases as well as the panels.
constexpr int kDropdownOrder = 1000;
/// A popup's card keeps this far below the top of the safe area, so that its emblem stays clear of the HUD and of the
/// city switcher under it.
constexpr float kPopupHeadroom = 3 * kTouchSize;

/// Grows a popup's card into the room that a wide screen, or a long one, leaves around it, up to a size at which it
/// still reads as a card over the game.
class FillTheRoom : public Component {
  void OnEnable() override { Fit(); }
  // The card's height follows its content and the room follows the screen, so the scale is worked
  // out again after the frame's updates and not just on showing.
  void OnLateUpdate() override { Fit(); }

  void Fit() {
    constexpr float kLargest = 1.5F;
    // Of the room's width and height: the card's emblem stands out above it.
    constexpr Vec2 kShare{0.96F, 0.8F};
    const Ref<Object> room = GetObject().Parent();
    const Vec2 size = PlacementOf(GetObject()).rect.Size();
    if (!room || size.x <= 0 || size.y <= 0) return;
    // The tighter direction decides. A card of 900 by 800 in a room of 1500 by 1400 gives 1440 /
    // 900 = 1.6 and 1120 / 800 = 1.4, so it is scaled by 1.4. A card that already exceeds its
    // share stays at 1 and is not shrunk. The check above keeps a card without a size out of the
    // division.
    const Vec2 fit = PlacementOf(*room).rect.Size() * kShare / size;
    GetObject().SetLocalScale(Vec3(std::clamp(std::min(fit.x, fit.y), 1.0F, kLargest)));
  }
};

Image& Paint(Object& object, Color color, const BoxStyle& style = {}) {
  auto& image = object.Add<Image>();
  image._color = color;
  image._box = style;
  return image;
}

Object& LineUp(Object& object, Flow flow, float spacing, Insets padding = {}) {
  auto& group = object.Add<LayoutGroup>();
  group._flow = flow;
  group._spacing = spacing;
  group._padding = padding;
  // Both directions fit the content by default. Callers that need a fixed width, such as
  // `AddCard`, switch that one off afterwards.
  WidgetOf(object)._fitWidth = WidgetOf(object)._fitHeight = true;
  return object;
}

/// Makes `root` fill the screen with a colour that takes every press.
Image& Cover(Object& root, Color color) {
  // The root may arrive with or without a widget, so an existing one is reused before a new one is
  // added.
  Widget& widget = root.Find<Widget>() ? root.Get<Widget>() : root.Add<Widget>();
  widget.Stretch()._blocksPointer = true;
  return Paint(root, color);
}

Button& AddTextButton(Object& parent, std::string text, std::string icon, Color color, float fontSize) {
  // `text` is copied here to name the object and moved only into the label below; moving it
  // earlier would leave the caption without its words. The icon is added before the label because
  // the row lays its children out in order.
  Button& button = AddButton(parent, text, kWideButton, color);
  button.GetObject().Get<LayoutGroup>()._padding = Insets::Sides(48, 0);
  if (!icon.empty()) AddIcon(button.GetObject(), std::move(icon), fontSize * 1.35F);
  AddText(button.GetObject(), std::move(text), fontSize);
  return button;
}

Label& AddParagraph(Object& parent, std::string text, float fontSize) {
  // The height starts at 0 and still fits the text, since only the width's fitting is turned off
  // below. The starting width is 900 - 2 * 64 = 772.
  Label& label = Resize(AddText(parent, std::move(text), fontSize), {kContentWidth, 0});
  label._wraps = true;
  WidgetOf(label)._fitWidth = false;
  // Wrapped text cannot size itself, so it takes the width that its column leaves inside.
  label.GetObject().Add<game::ForceUpdateChildWidth>();
  return label;
}

Button& AddOptionRow(Object& rows, const std::string& option, float width) {
  Object& row = AddWidget(rows, option, {width, kTouchSize});
  // Stretching also takes the label out of the layout, so the row keeps the width and touch height
  // it was given.
  Stretch(AddText(row, option, kCaptionSize));
  return row.Add<Button>();
}

}  // namespace

Widget& WidgetOf(const Object& object) {
  // Expects the widget to exist already. Where that is uncertain, as in `Cover`, `Find` is asked
  // first.
  return object.Get<Widget>();
}

Widget& WidgetOf(const Component& component) {
  return WidgetOf(component.GetObject());
}

Object& AddCanvas(Object& parent, std::string name, int sortOrder) {
  Object& canvas = parent.AddChild(std::move(name));
  canvas.Add<Canvas>()._sortOrder = sortOrder;
  return canvas;
}

Object& AddWidget(Object& parent, std::string name, Vec2 size) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<Widget>()._size = size;
  return object;
}

Object& AddPanel(Object& parent, std::string name) {
  return Stretch(AddWidget(parent, std::move(name)));
}

Object& AddSafeArea(Object& parent, std::string name) {
  // The banner's strip is a share of the screen, whatever the canvas's scale.
  Object& area = Stretch(AddWidget(parent, std::move(name)), Insets::All(kMargin));
  // Moves only the lower edge, to a fraction of the parent's height, which is why the parent has
  // to fill the screen. The margin from `Insets::All` still applies above the banner's strip.
  WidgetOf(area)._anchorMin.y = kBannerHeight / kScreenHeight;
  return area;
}

Object& AddRow(Object& parent, float spacing) {
  return LineUp(AddWidget(parent, "Row"), Flow::kRow, spacing);
}

Object& AddColumn(Object& parent, float spacing) {
  return LineUp(AddWidget(parent, "Column"), Flow::kColumn, spacing);
}

Object& AddCard(Object& parent, float width) {
  Object& card = LineUp(AddWidget(parent, "Card", {width, 0}), Flow::kColumn, kGap, Insets::All(kCardPadding));
  Paint(card, kCream, kCardBox);
  // Undoes half of what `LineUp` set: the width stays as given while the height grows from 0 with
  // the content.
  WidgetOf(card)._fitWidth = false;
  WidgetOf(card)._blocksPointer = true;
  return card;
}

Object& AddPill(Object& parent, Vec2 size) {
  Object& pill = LineUp(AddWidget(parent, "Pill", size), Flow::kRow, kGap / 2, Insets::Sides(kGap, 0));
  Paint(pill, kCream, kPillBox);
  return pill;
}

Object& AddWell(Object& parent) {
  Object& well = LineUp(AddWidget(parent, "Well", {kContentWidth, 0}), Flow::kRow, kGap, Insets::All(kGap));
  Paint(well, kWell, kWellBox);
  return well;
}

ScrollStrip& AddScrollStrip(Object& parent, Vec2 size, Flow flow) {
  Object& window = AddWidget(parent, "Scroll strip", size);
  WidgetOf(window)._clips = true;
  auto& strip = window.Add<ScrollStrip>();
  strip._flow = flow;
  Object& content = LineUp(AddWidget(window, "Content"), flow, kGap / 2);
  // A row begins at its left end and a column at its top, so the first items are the ones visible
  // before any dragging.
  strip._content = WidgetOf(content).Pin(flow == Flow::kRow ? anchor::kTopLeft : anchor::kTop);
  return strip;
}

Object& DressAsPopup(Object& root) {
  Cover(root, kDim);
  root.Add<Entrance>();
  // The card must be a direct child of this room, because `FillTheRoom` measures its parent. The
  // room starts 3 * 144 = 432 units below the top of the safe area.
  Object& card = AddCard(Stretch(AddWidget(AddSafeArea(root), "Below the HUD"), {.top = kPopupHeadroom}));
  card.Add<FillTheRoom>();
  auto& entrance = card.Add<Entrance>();
  entrance._fromScale = 0.8F;
  // The card only grows into place; it starts at full alpha and leaves any fading to the entrance
  // on the root.
  entrance._fromAlpha = 1;
  return card;
}

void DressAsScreen(Object& root) {
  Cover(root, palette::kSky);
}

void PopIn(Object& object) {
  auto& entrance = object.Add<Entrance>();
  entrance._fromScale = 0.3F;
  entrance._duration = 0.35F;
}

Image& AddBox(Object& parent, Vec2 size, Color color, const BoxStyle& style) {
  return Paint(AddWidget(parent, "Box", size), color, style);
}

Image& AddIcon(Object& parent, std::string icon, float size) {
  auto& image = AddWidget(parent, icon, Vec2(size)).Add<Image>();
  image._sprite = Sprite::Icon(std::move(icon));
  return image;
}

Label& AddText(Object& parent, std::string text, float fontSize) {
  auto& label = AddWidget(parent, "Text").Add<Label>();
  label._text = std::move(text);
  label._fontSize = fontSize;
  label._color = kInk;
  label._sprites = {Sprite::Icon("coin")};
  WidgetOf(label)._fitWidth = WidgetOf(label)._fitHeight = true;
  return label;
}

Label& AddSceneText(Object& parent, std::string text, float fontSize) {
  constexpr float kOutlineShare = 0.1F;
  Label& label = AddText(parent, std::move(text), fontSize);
  label._color = kPaper;
  label._outlineColor = kInk;
  label._outlineWidth = fontSize * kOutlineShare;
  // Follows the outline's width, and so the font size: at 76 the outline is 7.6 wide and the
  // shadow falls 3.8 below.
  label._shadowOffset = {0, -label._outlineWidth / 2};
  return label;
}

Label& AddTitle(Object& parent, std::string text) {
  return AddParagraph(parent, std::move(text), kTitleSize);
}

Label& AddBody(Object& parent, std::string text) {
  Label& label = AddParagraph(parent, std::move(text), kBodySize);
  label._color = kSoftInk;
  return label;
}

BoxStyle RaisedBox(Color color) {
  // Border and shadow are both mixed from `color`, so a new button colour needs no shades of its
  // own.
  return {.radius = kButtonRadius,
          .borderWidth = 5,
          .borderColor = Lerp(color, Color{}, 0.45F),
          .bottomShade = 0.96F,
          .shadowColor = Lerp(color, palette::kTimber, 0.5F).Shaded(0.88F),
          .shadowOffset = {0, -11}};
}

Button& MakeButton(Object& object) {
  auto& button = object.Add<Button>();
  object.Add<game::ButtonSound>();
  return button;
}

Button& DressAsButton(Object& object, Vec2 size, Color color) {
  // The object must not have a widget yet, and this one has to come before `LineUp`, which sets
  // its fitting flags.
  object.Add<Widget>()._size = size;
  Paint(LineUp(object, Flow::kRow, kGap / 2), color, RaisedBox(color));
  return object.Add<Button>();
}

Button& AddButton(Object& parent, std::string name, Vec2 size, Color color) {
  Object& object = parent.AddChild(std::move(name));
  // `DressAsButton` adds no sound, so a caller that uses it directly gets a silent button.
  object.Add<game::ButtonSound>();
  return DressAsButton(object, size, color);
}

Button& AddMainButton(Object& parent, std::string text, std::string icon) {
  return AddTextButton(parent, std::move(text), std::move(icon), kAccent, kButtonTextSize);
}

Button& AddSecondaryButton(Object& parent, std::string text, std::string icon) {
  return AddTextButton(parent, std::move(text), std::move(icon), kPaper, kBodySize);
}

Button& AddIconButton(Object& parent, std::string icon, Color color) {
  Button& button = AddButton(parent, icon + " button", Vec2(kTouchSize), color);
  AddIcon(button.GetObject(), std::move(icon), kTouchSize * 0.62F);
  return button;
}

Button& AddCloseButton(Object& card) {
  constexpr float kOverhang = 48;
  // Pinning keeps the button out of the card's column. The offset moves it 48 units outwards,
  // right and up, and the pressable square of 144 is larger than the 116 disc drawn in it.
  Object& area = Pin(AddWidget(card, "Close button", Vec2(kTouchSize)), anchor::kTopRight, Vec2(kOverhang));
  AddBox(area, Vec2(116), kPaper, kPillBox);
  AddIcon(area, "close", 64);
  return MakeButton(area);
}

Button& AddTapArea(Object& parent) {
  auto& button = AddPanel(parent, "Tap area").Add<Button>();
  // Keeps the area at full size while pressed, so it goes on covering its parent.
  button._pressedScale = 1;
  return button;
}

Label& CaptionOf(const Button& button) {
  // The result is dereferenced unchecked, so the button needs a label beneath it; one from
  // `AddIconButton` has none. Inactive objects are searched too, so captions can be set on hidden
  // panels.
  return *button.GetObject().FindInChildren<Label>(Search::kIncludeInactive);
}

Sprite SwitchSprite(bool on) {
  return Sprite::Icon(on ? "switch_on" : "switch_off");
}

Toggle& AddSwitch(Object& parent, bool on) {
  constexpr float kWidth = 176;
  Object& object = AddWidget(parent, "Switch", {kWidth, kTouchSize});
  auto& toggle = object.Add<Toggle>();
  toggle._onLook = AddIcon(object, SwitchSprite(true).icon, kWidth).GetObject();
  toggle._offLook = AddIcon(object, SwitchSprite(false).icon, kWidth).GetObject();
  // Comes after both looks are assigned, so that the starting state has them to act on.
  toggle.SetOn(on);
  object.Add<game::ButtonSound>();
  return toggle;
}

Dropdown& AddDropdown(Object& parent, float width) {
  constexpr float kListHeight = 4.5F * kTouchSize;
  Object& object = AddWidget(parent, "Drop-down", {width, kTouchSize});
  Paint(object, kPaper, RaisedBox(kPaper));
  auto& dropdown = object.Add<Dropdown>();
  // The 96 units kept free on the right hold the arrow, 56 wide and set in by 32, so a long
  // caption does not run under it.
  dropdown._caption = Stretch(AddText(object, "", kCaptionSize), {.left = kGap, .right = 3 * kGap});
  WidgetOf(*dropdown._caption)._fitWidth = false;
  Pin(AddIcon(object, "arrow_down", 56), anchor::kRight, {-kGap, 0});

  dropdown._list = AddCanvas(object, "List", kDropdownOrder);
  dropdown._list->SetActive(false);
  // Added before the sheet, so the sheet lies over it. A press outside the sheet closes the list,
  // while one on the sheet is blocked from reaching this area.
  AddTapArea(*dropdown._list).Clicked.Add(dropdown, &Dropdown::Close);
  Object& sheet = AddBox(*dropdown._list, {width, kListHeight}, kPaper, kCardBox).GetObject();
  WidgetOf(sheet)._blocksPointer = true;
  const ScrollStrip& strip = AddScrollStrip(sheet, {width, kListHeight - kGap}, Flow::kColumn);
  dropdown._rows = strip._content->GetObject();
  // Replaces the strip's spacing of 16, so the rows touch and no press falls between two options.
  dropdown._rows->Get<LayoutGroup>()._spacing = 0;
  // `width` is captured by value because the drop-down keeps this function after `AddDropdown` has
  // returned.
  dropdown._addRow = [width](Object& rows, const std::string& option) -> Button& {
    return AddOptionRow(rows, option, width);
  };
  return dropdown;
}

Joystick& AddJoystick(Object& parent) {
  constexpr float kBaseSize = 300;
  constexpr BoxStyle kRing{.radius = BoxStyle::kRound, .borderWidth = 8, .borderColor = kPaper};
  Object& area = AddPanel(AddCanvas(parent, "Joystick canvas", kJoystickOrder), "Joystick");
  Object& safeArea = AddSafeArea(area);
  // The base goes wherever the thumb comes down; this marks where it rests.
  WidgetOf(AddWidget(safeArea, std::string(kJoystickRest), Vec2(kBaseSize)))
      .Pin(anchor::kBottom, {0, kThumbHeight})
      ._pivot = anchor::kCenter;
  Image& base = AddBox(safeArea, Vec2(kBaseSize), kInk.WithAlpha(0.25F), kRing);
  // With the pivot in the middle, `kThumbHeight` is measured to the base's centre: its lower rim
  // rests at 280 - 150 = 130 above the safe area's bottom.
  WidgetOf(base).Pin(anchor::kBottom, {0, kThumbHeight})._pivot = anchor::kCenter;
  Image& handle = AddBox(base.GetObject(), Vec2(kBaseSize * 0.46F), kCream, kPillBox);

  // Sits on the full-screen area and not on the base, so that presses far from the base count too.
  auto& joystick = area.Add<Joystick>();
  joystick._base = WidgetOf(base);
  joystick._handle = WidgetOf(handle);
  // Gives the base its resting look from the start, before the first touch.
  joystick._base->_alpha = joystick._restAlpha;
  game::AnnounceOnBus(joystick);
  return joystick;
}

Label& AddCounter(Object& parent, std::string icon, std::string text) {
  constexpr Vec2 kSize{220, 96};
  constexpr float kIconSize = 112;
  Object& pill = AddPill(parent, kSize);
  // The pinned icon takes no place in the row, so its width is reserved as padding; otherwise the
  // number would be laid out beneath it.
  pill.Get<LayoutGroup>()._padding.left = kIconSize;
  Pin(AddIcon(pill, std::move(icon), kIconSize), anchor::kLeft, {-8, 0});
  return AddText(pill, std::move(text), 52);
}

Image& AddProgressBar(Object& parent, Vec2 size, Color color) {
  constexpr float kRim = 8;
  BoxStyle trackBox = kPillBox;
  trackBox.borderWidth = kRim;
  Object& track = AddBox(parent, size, kWell, trackBox).GetObject();
  track.SetName("Progress bar");
  // Inset by the track's own rim, so the fill stays inside the border: a track of 640 by 56 holds
  // a fill of 624 by 40.
  return Stretch(AddBox(track, {}, color, {.radius = BoxStyle::kRound, .bottomShade = 0.92F}), Insets::All(kRim));
}

}  // namespace scenes
