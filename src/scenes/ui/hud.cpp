/*
 * Builds the smile popup, the map pins, the level number and the tool's progress bar from shared
 * widget helpers, then wires the parts into the components that drive them. The functions make the
 * objects, put the component on one of them and fill its fields with references to the others.
 * What the player later sees change is left to those components.
 */
#include "scenes/ui/hud.h"

#include <string>

#include "game/core/audio/button_sound.h"
#include "game/ui/hud/land_ui.h"
#include "game/ui/hud/level_number_text.h"
#include "game/ui/hud/progress_bar.h"
#include "game/ui/hud/smile_popup.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// The template holds a recipe, not an object. The lambda copies `icon`, because it can run long
// after this function's argument is gone.
ObjectTemplate Smile(const std::string& icon) {
  return {icon, [icon](Object& root) {
            constexpr float kSize = 290;
            root.Add<Widget>();
            PopIn(root);
            AddBox(root, Vec2(kSize), theme::kCream, theme::kPillBox);
            AddIcon(root, icon, kSize * 0.74F);
          }};
}

/// A round button on a stalk, like a pin in a map.
Button& AddMapPin(Object& screen, Object& worldAnchor, const std::string& icon, Color color) {
  constexpr float kHeadSize = 124;
  constexpr float kTipSize = 44;
  Object& pin = Pin(AddWidget(screen, icon + " pin", Vec2(theme::kTouchSize)), anchor::kBottom);
  WidgetOf(pin)._worldAnchor = worldAnchor;
  PopIn(pin);
  // A 44-unit square turned by 45 degrees makes the point. Half its diagonal is about 31 and its
  // centre is lifted by 44 * 0.7 = 30.8, so the lower corner meets the pin's bottom edge. The
  // centre pivot is what makes that sum hold.
  Image& tip = Pin(AddBox(pin, Vec2(kTipSize), theme::kPaper, {.radius = 6}), anchor::kBottom, {0, kTipSize * 0.7F});
  WidgetOf(tip)._pivot = anchor::kCenter;
  tip.GetObject().SetLocalRotation(FromEuler({0, 0, 45}));
  BoxStyle ring = theme::kPillBox;
  ring.borderWidth = 8;
  ring.shadowColor.a /= 2;
  AddIcon(Pin(AddBox(pin, Vec2(kHeadSize), color, ring), anchor::kTop).GetObject(), icon, kHeadSize * 0.62F);
  pin.Add<ButtonSound>();
  return pin.Add<Button>();
}

}  // namespace

LevelNumberText& AddLevelNumber(Object& parent) {
  constexpr float kFontSize = 34;
  Object& pill = AddPill(parent, {0, 64});
  auto& level = pill.Add<LevelNumberText>();
  level._text = AddText(pill, "", kFontSize);
  return level;
}

// The helper gives the fill, whose parent is the track. The component and the pop-in go on the
// track, so that the whole bar is handled and not just its coloured part.
ProgressBar& AddToolProgressBar(Object& screen) {
  Image& fill = AddProgressBar(screen, {380, 60}, theme::kGreen);
  Object& track = *fill.GetObject().Parent();
  PopIn(track);
  auto& bar = track.Add<ProgressBar>();
  bar._fill = fill;
  bar._simpleValue = true;
  bar._placeOnObject = true;
  return bar;
}

SmilePopup& AddSmilePopup(Object& screen) {
  Object& panel = AddPanel(screen, "Smile popup");
  const ObjectTemplate cool = Smile("face_cool");
  const ObjectTemplate happy = Smile("face_happy");
  const ObjectTemplate starry = Smile("face_starry");
  const ObjectTemplate thumbsUp = Smile("thumbs_up");
  auto& popup = panel.Add<SmilePopup>();
  popup._rootAnimation = AddWidget(panel, "Smiles");
  // Three sets share the four templates: the faces, the thumb alone, and all four together.
  popup._smiles = {{{cool, happy, starry}}, {{thumbsUp}}, {{cool, happy, starry, thumbsUp}}};
  return popup;
}

LandUI& AddLandUI(Object& plot, Object& anchor) {
  Object& canvas = AddCanvas(plot, "Land UI", theme::kMapOrder);
  Object& container = AddPanel(canvas, "Container");
  auto& widget = canvas.Add<LandUI>();
  widget._container = container;
  widget._buttonBuild = AddMapPin(container, anchor, "hammer", theme::kAccent);
  widget._buttonView = AddMapPin(container, anchor, "eye", theme::kCream);
  widget._buttonBack = Pin(AddIconButton(AddSafeArea(container), "back"), anchor::kBottomLeft);
  // Comes last, once the container and the three buttons are assigned.
  widget.SetActive(false, false, false);
  return widget;
}

}  // namespace scenes
