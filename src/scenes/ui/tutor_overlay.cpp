#include "scenes/ui/tutor_overlay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/ui/entrance.h"
#include "game/building/framework/building_manager.h"
#include "game/building/hints/tutor.h"
#include "game/building/hints/tutor_finger.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/ui/hud/hand_gesture.h"
#include "game/ui/hud/tutor_menu.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr int kFingerViews = 8;
constexpr float kHandSize = 170;
/// Where the drawing's fingertip is.
constexpr Vec2 kFingertip{0.4F, 0.92F};
constexpr Vec2 kEightSweep{190, 65};
constexpr Vec2 kSideSweep{210, 0};
constexpr BoxStyle kRingBox{.radius = BoxStyle::kRound, .borderWidth = 7, .borderColor = kPaper};

Image& AddTouchRing(Object& parent, float size) {
  return AddBox(parent, Vec2(size), kPaper.WithAlpha(0.35F), kRingBox);
}

/// Where a phase's camera puts the middle of its work: a little above the screen's middle.
constexpr Vec2 kMiddleOfTheWork{0, 86};

/// Gives the panel its caption along the bottom, which every view keeps its work above. Answers the area that holds it.
Object& AddCaption(Object& panel, std::string caption) {
  panel.Add<Entrance>();
  Object& area = AddSafeArea(panel);
  Object& pill = Pin(AddPill(area), anchor::kBottom);
  AddText(pill, std::move(caption));
  KeepWorkAbove(WidgetOf(pill));
  return area;
}

/// Whether a hint that acts out `menu` above its caption may show in the phase at work, in the first house: in the
/// whole phase, so that the view does not move as its tools come and go. The answer is kept for the frame, since the
/// free part of the screen asks often.
bool MayActOut(TutorData::TypeTutorMenu menu) {
  struct Answer {
    std::int64_t frame = -1;
    std::array<bool, 3> mayShow{};
  };
  Answer& answer = Slot<Answer>();
  const std::int64_t frame = Runtime::Current().Frame();
  if (answer.frame != frame) {
    answer.frame = frame;
    answer.mayShow = {};
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<LandShadow> plot = game && game->CurrentLevel() ? game->CurrentLevel()->CurrentLand() : nullptr;
    const Ref<Land> house = plot ? plot->LandInstance() : nullptr;
    const Ref<BuildPhase> phase = house ? house->Manager()->CurrentPhase() : nullptr;
    if (phase && !IsTutorialComplete()) {
      for (const Ref<Tutor>& hint : phase->GetObject().FindAllInChildren<Tutor>(Search::kIncludeInactive)) {
        answer.mayShow.at(static_cast<std::size_t>(hint->_typeMenu)) = true;
      }
    }
  }
  return answer.mayShow.at(static_cast<std::size_t>(menu));
}

/// Gives the point above the caption around which the gesture is acted out. The views of the phases that show it leave
/// room for it, up to the top of its largest ring; the others, and every view once the hints are done, do not.
Object& DressAsGesture(Object& panel, std::string caption, TutorData::TypeTutorMenu menu) {
  constexpr float kStageHeight = kThumbHeight + kGap;
  constexpr float kAboveTheStage = 80;
  Object& area = AddCaption(panel, std::move(caption));
  KeepWorkAboveWhereItMayShow(
      WidgetOf(Pin(AddWidget(area, "Stage room"), anchor::kBottom, {0, kStageHeight + kAboveTheStage})),
      [menu] { return MayActOut(menu); });
  return Pin(AddWidget(area, "Stage"), anchor::kBottom, {0, kStageHeight});
}

/// A caption with the gesture acted out over the work, across which the tool is dragged.
Object& DressAsGestureOverTheWork(Object& panel, std::string caption) {
  AddCaption(panel, std::move(caption));
  return Pin(AddWidget(panel, std::string(kGestureOverTheWork)), anchor::kCenter, kMiddleOfTheWork);
}

void ActOut(Object& stage, Vec2 sweep, float pressDepth) {
  auto& gesture = AddHand(stage).Add<HandGesture>();
  gesture._sweep = sweep;
  gesture._pressDepth = pressDepth;
  gesture._period = 2.4F;
}

void AddFigureOfEight(Object& stage) {
  constexpr int kDots = 26;
  for (int i = 0; i < kDots; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDots;
    const Vec2 place = kEightSweep * Vec2(glm::sin(angle), glm::sin(2 * angle));
    Pin(AddBox(stage, Vec2(24), kAccent, kPillBox), anchor::kCenter, place);
  }
}

void AddFingerView(Object& panel) {
  Object& view = AddWidget(panel, "Finger");
  Object& finger = AddWidget(view, "Root");
  AddTouchRing(finger, 84);
  AddHand(finger);
  view.Add<TutorFinger>()._rootFinger = WidgetOf(finger);
  view.Add<FingerAnimatorMove>();
  auto& touch = view.Add<FingerAnimatorTouch>();
  touch._amplitudeAnimation = 0.1F;
  touch._speedAnimation = 6;
}

}  // namespace

Object& AddHand(Object& parent) {
  Object& hand = AddIcon(parent, "hand", kHandSize).GetObject();
  WidgetOf(hand)._pivot = kFingertip;
  hand.SetLocalRotation(FromEuler({0, 0, 20}));
  return hand;
}

TutorMenu& AddTutorMenu(Object& screen) {
  Object& overlay = AddPanel(screen, "Hints");

  Object& plain = AddPanel(overlay, "Move");
  Object& eight = DressAsGestureOverTheWork(plain, "Drag to move");
  AddFigureOfEight(eight);
  ActOut(eight, kEightSweep, 0);

  Object& fingers = AddPanel(overlay, "Fingers");
  for (int i = 0; i < kFingerViews; ++i) AddFingerView(fingers);

  Object& hold = AddPanel(overlay, "Hold");
  Object& spot = DressAsGesture(hold, "Tap and hold", TutorData::TypeTutorMenu::TAP_AND_HOLD);
  AddTouchRing(spot, 150);
  AddTouchRing(spot, 84);
  ActOut(spot, {0, 0}, 0.2F);

  Object& drag = AddPanel(overlay, "Drag");
  Object& track = DressAsGesture(drag, "Drag left and right", TutorData::TypeTutorMenu::DRAG_LR);
  Object& rail = AddBox(track, {2 * kSideSweep.x + 140, 72}, kPaper.WithAlpha(0.55F), kRingBox).GetObject();
  Pin(AddIcon(rail, "arrow_left", 48), anchor::kLeft, {14, 0});
  Pin(AddIcon(rail, "arrow_right", 48), anchor::kRight, {-14, 0});
  ActOut(track, kSideSweep, 0);

  auto& menu = overlay.Add<TutorMenu>();
  menu._container = {plain, fingers, hold, drag};
  return menu;
}

}  // namespace scenes
