#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/widget.h"
#include "scenes/ui/theme.h"

// The words in which panels are written. Each `Add` makes a child of `parent`: centred in it, or next in line when the
// parent is a row, a column or a card. An `icon` is the name of a drawing in content/icons.
//
//   Object& card = DressAsPopup(root);
//   AddIcon(card, "trophy", 260);
//   AddTitle(card, "Well built!");
//   popup._nextButton = AddMainButton(card, "Next", "play");
//   popup._closeButton = AddCloseButton(card);
//   Pin(AddIconButton(hud, "gear"), anchor::kTopRight);
namespace scenes {

engine::Widget& WidgetOf(const engine::Object& object);
engine::Widget& WidgetOf(const engine::Component& component);

/// Puts an object or a component's object at a point of its parent, `offset` away, and hands it back.
template <class T>
T& Pin(T& thing, engine::Vec2 point, engine::Vec2 offset = {0, 0}) {
  WidgetOf(thing).Pin(point, offset)._ignoreLayout = true;
  return thing;
}

template <class T>
T& Resize(T& thing, engine::Vec2 size) {
  WidgetOf(thing).Resize(size);
  return thing;
}

template <class T>
T& Stretch(T& thing, engine::Insets margins = {}) {
  WidgetOf(thing).Stretch(margins)._ignoreLayout = true;
  return thing;
}

// Containers.

engine::Object& AddCanvas(engine::Object& parent, std::string name, int sortOrder = 0);
/// An empty rectangle; in a row or a column, a gap.
engine::Object& AddWidget(engine::Object& parent, std::string name, engine::Vec2 size = {0, 0});
/// Fills its parent and lets presses through.
engine::Object& AddPanel(engine::Object& parent, std::string name);
/// Fills a full-screen parent but for the margins and the banner's strip. Pin the HUD to its corners and edges.
engine::Object& AddSafeArea(engine::Object& parent, std::string name = "Safe area");
/// Rows and columns grow to hold their children.
engine::Object& AddRow(engine::Object& parent, float spacing = theme::kGap);
engine::Object& AddColumn(engine::Object& parent, float spacing = theme::kGap);
/// A cream column that is as high as its content and blocks presses.
engine::Object& AddCard(engine::Object& parent, float width = theme::kCardWidth);
/// A cream row with round ends, for what floats over the scene. It grows from `size` to hold its content.
engine::Object& AddPill(engine::Object& parent, engine::Vec2 size = {0, 96});
/// A darker row sunk into a card, as wide as the card's content.
engine::Object& AddWell(engine::Object& parent);
/// A clipped window of `size` onto a row or column that can be dragged. Add to its `_content`.
engine::ScrollStrip& AddScrollStrip(engine::Object& parent, engine::Vec2 size, engine::Flow flow);

/// Makes `root` a full-screen panel that dims and blocks all under it, and gives its card, which eases in when shown.
engine::Object& DressAsPopup(engine::Object& root);
/// Makes `root` a full-screen panel of sky that hides and blocks all under it.
void DressAsScreen(engine::Object& root);

/// Makes a widget spring up each time it is shown.
void PopIn(engine::Object& object);

// Pictures and text.

engine::Image& AddBox(engine::Object& parent, engine::Vec2 size, engine::Color color,
                      const engine::BoxStyle& style = theme::kWellBox);
engine::Image& AddIcon(engine::Object& parent, std::string icon, float size);
/// One line in ink that grows with its text.
engine::Label& AddText(engine::Object& parent, std::string text, float fontSize = theme::kBodySize);
/// The same in white with an ink outline, to be read over the scene.
engine::Label& AddSceneText(engine::Object& parent, std::string text, float fontSize = theme::kTitleSize);
/// Titles and body text wrap at the width of a card's content.
engine::Label& AddTitle(engine::Object& parent, std::string text);
engine::Label& AddBody(engine::Object& parent, std::string text);

// Controls. A button's face is the image on its own object; `CaptionOf` finds its text.

/// A face of `color` that stands on a darker lip.
engine::BoxStyle RaisedBox(engine::Color color);
/// Makes a widget a button that clicks audibly, and leaves its look to the caller.
engine::Button& MakeButton(engine::Object& object);
/// Gives a bare object a raised face of `color` with a row for content.
engine::Button& DressAsButton(engine::Object& object, engine::Vec2 size, engine::Color color);
/// The same on a new child that clicks audibly, from which the other buttons are made.
engine::Button& AddButton(engine::Object& parent, std::string name, engine::Vec2 size, engine::Color color);
engine::Button& AddMainButton(engine::Object& parent, std::string text, std::string icon = {});
engine::Button& AddSecondaryButton(engine::Object& parent, std::string text, std::string icon = {});
engine::Button& AddIconButton(engine::Object& parent, std::string icon, engine::Color color = theme::kCream);
/// Sits on the card's top right corner.
engine::Button& AddCloseButton(engine::Object& card);
/// An invisible button that fills its parent.
engine::Button& AddTapArea(engine::Object& parent);
engine::Label& CaptionOf(const engine::Button& button);

/// The two looks of a switch, for an image that shows one or the other.
engine::Sprite SwitchSprite(bool on);
engine::Toggle& AddSwitch(engine::Object& parent, bool on = false);
/// Its list opens in the middle of the screen, on a canvas above all others.
engine::Dropdown& AddDropdown(engine::Object& parent, float width = theme::kContentWidth);
/// Takes presses anywhere on the screen, on a canvas of its own under the panels. It rests above the banner, and tells
/// the bus when it is in use.
engine::Joystick& AddJoystick(engine::Object& parent);
/// The name of the widget that marks where the joystick rests, under the joystick's object.
inline constexpr std::string_view kJoystickRest = "Joystick rest";

// Read-outs.

/// A pill with an icon and a number. Gives the number; the pill is its parent.
engine::Label& AddCounter(engine::Object& parent, std::string icon, std::string text = "0");
/// Gives the fill, whose `_fillAmount` is the progress; the track is its parent.
engine::Image& AddProgressBar(engine::Object& parent, engine::Vec2 size = {640, 56},
                              engine::Color color = theme::kAccent);

}  // namespace scenes
