#include "scenes/ui/map_overlays.h"

#include <optional>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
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

/// Whether the street has been dragged in this launch.
struct StreetDragged {
  bool once = false;
};

/// Shows that the street runs on beside the screen until the player first drags it.
class StreetDragCue : public Component {
  void OnEnable() override {
    if (Slot<StreetDragged>().once) GetObject().SetActive(false);
  }
  void OnUpdate() override {
    constexpr float kDragged = 60;  ///< Screen units that the finger moves over the street.
    const InputState& input = Input();
    if (input.PointerPressed()) {
      _pressedAt = input.PressTakenByWidget() ? std::nullopt : std::optional(input.PointerPosition());
    }
    if (!input.PointerHeld() || !_pressedAt || glm::distance(*_pressedAt, input.PointerPosition()) < kDragged) return;
    Slot<StreetDragged>().once = true;
    GetObject().SetActive(false);
  }

  std::optional<Vec2> _pressedAt;
};

/// Above the start button, swaying from side to side, far enough from it that a thumb meant for the button does not
/// land on the cue.
void AddStreetDragCue(Object& button) {
  constexpr float kAboveTheButton = theme::kTouchSize / 2;
  constexpr float kSway = 24;
  constexpr float kSwayTime = 0.9F;
  Object& cue = Pin(AddPill(button, {0, 84}), anchor::kTop, {0, kAboveTheButton});
  cue.SetName("Street drag cue");
  WidgetOf(cue)._pivot = anchor::kBottom;
  cue.Add<StreetDragCue>();
  AddIcon(cue, "arrow_left", theme::kBodySize);
  AddText(cue, "Drag to see the street", theme::kCaptionSize);
  AddIcon(cue, "arrow_right", theme::kBodySize);
  MoveAxisTo(cue, Axis::kX, kSway, kSwayTime, Space::kLocal)
      .SetRelative()
      .SetEase(Ease::kInOutSine)
      .SetLoops(Tween::kForever, Tween::Loop::kYoyo);
}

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
  AddStreetDragCue(button.GetObject());
}

}  // namespace scenes
