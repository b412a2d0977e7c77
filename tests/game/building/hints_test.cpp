#include <gmock/gmock.h>

#include "game/building/hints/idle_hints.h"
#include "game/building/hints/tutor.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/saves.h"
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
  template <class Hint>
  Hint& Add() {
    auto& hint = Object::Create("Hint").Add<Hint>();
    hint._delayActvate = 1;
    hint._timeAccumulateToDeactivate = 0.5F;
    return hint;
  }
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
  finger.Deactivate();
  finger.Deactivate();
  EXPECT_THAT(EventsWithin(3), ElementsAre(kHideTutorUi));

  Tutor& caption = Add<Tutor>();
  caption._onlyOnceTimeActivate = true;
  caption.Deactivate();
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
  EXPECT_FALSE(hint->GetObject().IsActive());
}

TEST_F(Hints, IdleHintsHideOnATouchAndReturnAfterIt) {
  Object::Create("Config").Add<GameConfig>();
  Object& sign = Object::Create("Sign");
  const Object& container = sign.AddChild("Container");
  sign.Add<TutorInputWait>()._activateOnStart = true;
  Object::Create("Trigger").Add<TutorUITrigger>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(EventsWithin(3.1F), ElementsAre(kShowTutorUi));
    EXPECT_TRUE(container.IsActive());
    Tap({500, 500});
    EXPECT_THAT(TakeEvents(), ElementsAre(kHideTutorUi));
    EXPECT_FALSE(container.IsActive());
  }
}

}  // namespace
}  // namespace test
