#include "scenes/ui/map_overlays.h"

#include "game/core/flow/land_starter.h"
#include "game/core/flow/level_change_manager.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 kNamePlateSize{560, 168};
constexpr float kSwitcherDrop = theme::kTouchSize + 3 * theme::kGap;
constexpr float kStartButtonLift = 72;
/// From the button's right edge to the fingertip.
constexpr Vec2 kHandOffset{-84, -12};

}  // namespace

void AddCitySwitcher(Object& hud) {
  Object& row = Pin(AddRow(hud), anchor::kTop, {0, -kSwitcherDrop});
  row.SetName("City switcher");
  auto& switcher = row.Add<LevelChangeManager>();
  switcher._previous = AddIconButton(row, "arrow_left");

  Object& plate = AddColumn(AddPill(row, kNamePlateSize), 0);
  switcher._name = AddText(plate, "", theme::kButtonTextSize);
  Object& count = AddRow(plate, theme::kGap / 3);
  AddIcon(count, "house", theme::kBodySize);
  switcher._lands = AddText(count, "", theme::kCaptionSize);
  switcher._lands->_color = theme::kSoftInk;

  switcher._next = AddIconButton(row, "arrow_right");
}

void AddStartButton(Object& hud) {
  Object& holder = AddPanel(hud, "Land starter");
  auto& starter = holder.Add<LandStarter>();
  Button& button = Pin(AddMainButton(holder, "Build", "hammer"), anchor::kBottom, {0, kStartButtonLift});
  PopIn(button.GetObject());
  button.GetObject().SetActive(false);
  button.Clicked.Add(starter, &LandStarter::OnStartClick);
  starter._button = button;

  Object& hand = Pin(AddWidget(button.GetObject(), "Hand root"), anchor::kRight, kHandOffset);
  hand.SetActive(false);
  starter._tutorHandRoot = hand;
  starter._tutorActualHand = AddHand(hand);
}

}  // namespace scenes
