/*
 * Checks when tutorial hints ask for their overlay to be shown or hidden, and how the overlay's
 * finger then moves. The timing tests advance the clock, read the show and hide events raised in
 * that window and compare them in order. The last test works from the other end: it raises the
 * show event itself and examines the finger the overlay creates.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/ui/widget.h"
#include "game/building/hints/idle_hints.h"
#include "game/building/hints/tutor.h"
#include "game/building/hints/tutor_finger.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/saves.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using events::kHideTutorUi;
using events::kShowTutorUi;
using testing::ElementsAre;
using testing::IsEmpty;

class Hints : public HouseFixture {
 protected:
  // Every hint here shows after one second and gives way after a press of half a second, so the
  // steps of 0.9, 1.1 and 0.6 seconds fall just short of or just past those limits.
  template <class Hint>
  Hint& Add() {
    auto& hint = Object::Create("Hint").Add<Hint>();
    hint._delayActvate = 1;
    hint._timeAccumulateToDeactivate = 0.5F;
    return hint;
  }
  // Reading also clears the events, so successive calls describe successive windows of time.
  std::vector<std::string> EventsWithin(float seconds) {
    StepSeconds(seconds);
    return TakeEvents();
  }
};

TEST_F(Hints, AHintShowsAfterItsDelayGivesWayToAHoldAndComesBack) {
  Add<Tutor>();
  EXPECT_THAT(EventsWithin(0.9F), IsEmpty());
  EXPECT_THAT(EventsWithin(0.2F), ElementsAre(kShowTutorUi));
  Press({500, 500});
  EXPECT_THAT(EventsWithin(0.6F), ElementsAre(kHideTutorUi));
  Release();
  EXPECT_THAT(EventsWithin(1), ElementsAre(kShowTutorUi));
}

TEST_F(Hints, AControlledFingerStaysAwayOnceItsHostHasHiddenItWhereAPlainHintStillShowsOnce) {
  Tutor& finger = Add<TutorPointConrolled>();
  // The second call raises nothing more, and the pending delay is dropped, so three seconds bring
  // one hide and no show.
  finger.Deactivate();
  finger.Deactivate();
  EXPECT_THAT(EventsWithin(3), ElementsAre(kHideTutorUi));

  Tutor& caption = Add<Tutor>();
  caption._onlyOnceTimeActivate = true;
  caption.Deactivate();
  // The same early call on a plain hint does not cancel its delay. The show then uses up its
  // single turn, so nothing returns after the release.
  EXPECT_THAT(EventsWithin(1.1F), ElementsAre(kHideTutorUi, kShowTutorUi));
  Press({500, 500});
  EXPECT_THAT(EventsWithin(0.6F), ElementsAre(kHideTutorUi));
  Release();
  EXPECT_THAT(EventsWithin(3), IsEmpty());
}

TEST_F(Hints, ATwoPartHintShowsEachPartOnce) {
  Add<TutorMulty>();
  EXPECT_THAT(EventsWithin(5), ElementsAre(kShowTutorUi, kShowTutorUi));
}

TEST_F(Hints, AllAreSilentAfterTheFirstHouse) {
  Saves::TutorComplete().SetValue(1);
  const Ref<Tutor> hint = Add<Tutor>();
  Object::Create("Trigger").Add<TutorUITrigger>();
  EXPECT_THAT(EventsWithin(5), IsEmpty());
  // A stored completion switches the hint's own object off, rather than only muting its events.
  EXPECT_FALSE(hint->GetObject().IsActive());
}

TEST_F(Hints, IdleHintsHideOnATouchAndReturnAfterIt) {
  Object::Create("Config").Add<GameConfig>();
  Object& sign = Object::Create("Sign");
  const Object& container = sign.AddChild("Container");
  sign.Add<TutorInputWait>()._activateOnStart = true;
  Object::Create("Trigger").Add<TutorUITrigger>();
  // The second round shows that a touch restarts the waiting time and does not end the hints for
  // good.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(EventsWithin(3.1F), ElementsAre(kShowTutorUi));
    EXPECT_TRUE(container.IsActive());
    Tap({500, 500});
    EXPECT_THAT(TakeEvents(), ElementsAre(kHideTutorUi));
    EXPECT_FALSE(container.IsActive());
  }
}

TEST_F(Hints, AFingerSlidesTheWayItsHintPointsAndPulsesForATouch) {
  Object& screen = scenes::AddCanvas(SceneRoot(), "Screen");
  screen.SetActive(false);
  scenes::AddTutorMenu(screen);
  screen.SetActive(true);
  Object& spot = SceneRoot().AddChild("Spot");
  spot.SetActive(false);
  // Raises the event as a hint would, lets ten frames pass so the animation is under way, and
  // takes the last finger found, since one from an earlier call may still be there.
  const auto fingerOf = [&](TutorData::TypeAnimation gesture) -> Object& {
    EventManager::EmitEvent(kShowTutorUi,
                            TutorData{.sender = spot.Add<Tutor>(), .pointAnchor = spot, .typeAnimation = gesture});
    Step(10);
    const auto fingers = screen.FindAllInChildren<TutorFinger>();
    return fingers.back()->_rootFinger->GetObject();
  };

  const Object& slide = fingerOf(TutorData::TypeAnimation::LEFT);
  // The finger is turned so that its up axis points left; its travel shows in x only and its size
  // stays the same.
  EXPECT_TRUE(Near(slide.Up(), -kRight));
  const Vec2 slid = slide.Get<Widget>().AnchoredPosition();
  EXPECT_GT(slid.x, 10);
  EXPECT_EQ(slid.y, 0);
  EXPECT_TRUE(Near(slide.LocalScale(), kOne));

  const Object& touch = fingerOf(TutorData::TypeAnimation::TOUCH);
  EXPECT_TRUE(Near(touch.Up(), kUp));
  EXPECT_EQ(touch.Get<Widget>().AnchoredPosition(), Vec2(0, 0));
  const float scale = touch.LocalScale().x;
  // The pulse may be above or below full size at this frame, so only its distance from 1 is
  // checked: clearly visible, yet at most a tenth.
  EXPECT_GT(std::abs(scale - 1), 0.01F);
  EXPECT_LE(std::abs(scale - 1), 0.1F);
}

}  // namespace
}  // namespace test
