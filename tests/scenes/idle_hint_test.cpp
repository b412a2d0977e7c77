/*
 * Checks when the hint hand in the scene is visible: after a pause without input, only for the
 * move that is due, at a spot that may move or be absent, and not while the tutor overlay shows a
 * gesture. The tests add hints to a plain object, step the clock and ask Shows. Visibility is read
 * from the hand's active state, so nothing has to be drawn.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/saves.h"
#include "scenes/house/phase_rig.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class IdleHint : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Object::Create("Config").Add<GameConfig>();
  }

  // A hidden hand is an inactive object, so the search must include inactive ones; otherwise there
  // would be no renderer to ask about in just the cases that expect false.
  static bool Shows(const TutorInputWait& hint) {
    const auto hand = hint.GetObject().FindInChildren<MeshRenderer>(Search::kIncludeInactive);
    return hand->GetObject().IsActive();
  }
};

TEST_F(IdleHint, ComesBackAfterAPauseWithTheMoveThatIsDueNow) {
  int step = 0;
  Object& work = Object::Create("Work");
  // Both hints read the same step through a reference, so changing the number hands the turn from
  // one to the other without building them again.
  const TutorInputWait& mortar = scenes::AddIdleHint(work, {.due = [&step] { return step == 0; }});
  const TutorInputWait& smear = scenes::AddIdleHint(work, {.due = [&step] { return step == 1; }});

  // The pause ends between 1.8 and 2.1 seconds: nothing shows at the first check, and the hand is
  // there 0.3 seconds later.
  StepSeconds(1.8F);
  EXPECT_FALSE(Shows(mortar));
  StepSeconds(0.3F);
  EXPECT_TRUE(Shows(mortar));
  EXPECT_FALSE(Shows(smear));

  Press({500, 500});
  EXPECT_FALSE(Shows(mortar));
  step = 1;
  // Three seconds is longer than the pause, so this fails if time with the pointer down is counted
  // as idle. The pause is measured from the release below.
  StepSeconds(3);
  EXPECT_FALSE(Shows(smear)) << "It waits while the pointer is held.";
  Release();
  StepSeconds(2.1F);
  EXPECT_TRUE(Shows(smear));
  EXPECT_FALSE(Shows(mortar));
}

TEST_F(IdleHint, FollowsASpotThatMovesAndHidesWhileThereIsNone) {
  std::optional<Vec3> spot;
  Object& work = Object::Create("Work");
  const TutorInputWait& hint =
      scenes::AddIdleHint(work, {.gesture = scenes::Gesture::kSweep, .over = [&] { return spot; }});
  StepSeconds(2.5F);
  EXPECT_FALSE(Shows(hint));
  spot = Vec3(3, 0, 4);
  // Two frames are enough here, because the pause ran out while there was still no spot. A spot
  // that turns up late must not start the wait again.
  Step(2);
  EXPECT_TRUE(Shows(hint));
  EXPECT_TRUE(Near(hint.GetObject().Position(), *spot));
}

// Two hands asked for one move at once: the overlay's finger over the trough and the hand in the scene beside it.
TEST_F(IdleHint, GivesWayWhileTheOverlayActsOutAGestureItself) {
  Object& screen = scenes::AddCanvas(SceneRoot(), "Screen");
  screen.SetActive(false);
  scenes::AddTutorMenu(screen);
  screen.SetActive(true);
  Object& work = Object::Create("Work");
  const TutorInputWait& hint = scenes::AddIdleHint(work, {});
  // The finger is needed only as the sender named in the events, so its object is switched off
  // before the component is added.
  Object& elsewhere = Object::Create("Elsewhere");
  elsewhere.SetActive(false);
  auto& finger = elsewhere.Add<Tutor>();
  const TutorData pointing{.sender = finger, .pointAnchor = work};
  const TutorData holding{.sender = finger, .typeMenu = TutorData::TypeTutorMenu::TAP_AND_HOLD};

  EventManager::EmitEvent(events::kShowTutorUi, pointing);
  StepSeconds(2.5F);
  EXPECT_FALSE(Shows(hint)) << "The overlay's finger already points.";
  EventManager::EmitEvent(events::kHideTutorUi, pointing);
  // One frame after the overlay lets go the hand is back. Idle time therefore has to go on
  // counting while the hand gives way.
  Step(1);
  EXPECT_TRUE(Shows(hint));

  EventManager::EmitEvent(events::kShowTutorUi, holding);
  Step(1);
  EXPECT_FALSE(Shows(hint)) << "The overlay's panel acts out the hold.";
  EventManager::EmitEvent(events::kHideTutorUi, holding);
  Step(1);
  EXPECT_TRUE(Shows(hint));
}

TEST_F(IdleHint, StaysAwayAfterTheFirstHouse) {
  // Set before the hint is added. The three seconds that follow are well past the 2.1 at which a
  // hint shows in the first test.
  Saves::TutorComplete().SetValue(1);
  const TutorInputWait& hint = scenes::AddIdleHint(Object::Create("Work"), {});
  StepSeconds(3);
  EXPECT_FALSE(Shows(hint));
}

}  // namespace
}  // namespace test
