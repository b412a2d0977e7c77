/*
 * Sends show and hide events to the tutorial overlay and reads back what is visible as a short
 * text, such as "1ff" for panel 1 with two fingers. The bus is created before the menu, and the
 * screen is switched on after the menu has been added to it.
 */
#include "game/ui/hud/tutor_menu.h"

#include "game/building/hints/tutor_finger.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum TutorData::TypeTutorMenu;

class TutorMenuTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object::Create("Bus").Add<EventManager>();
    _idle = Object::Create("Hints");
    // The hints sit on an inactive object: they serve as senders and anchors without running
    // themselves.
    _idle->SetActive(false);
    Object& screen = scenes::AddCanvas(SceneRoot(), "Screen");
    screen.SetActive(false);
    _menu = scenes::AddTutorMenu(screen);
    screen.SetActive(true);
  }

  // Each call adds a new hint component, so two results have different senders and count as two
  // hints.
  TutorData NewFinger() const { return {.sender = _idle->Add<Tutor>(), .pointAnchor = _idle}; }
  static void Show(const EventData& hint = {}) { EventManager::EmitEvent(events::kShowTutorUi, hint); }
  static void Hide(const EventData& hint = {}) { EventManager::EmitEvent(events::kHideTutorUi, hint); }

  /// The numbers of the shown panels, and an "f" for each finger.
  std::string Shown() const {
    std::string shown;
    // The digits come in index order, whatever order the panels were shown in.
    for (std::size_t i = 0; i < _menu->_container.size(); ++i) {
      if (_menu->_container.at(i)->IsActive()) shown += std::to_string(i);
    }
    return shown + std::string(_menu->GetObject().FindAllInChildren<TutorFinger>().size(), 'f');
  }

  Ref<Object> _idle;
  Ref<TutorMenu> _menu;
};

TEST_F(TutorMenuTest, EachGestureHasItsPanelAndOneHideClearsARepeatedShow) {
  EXPECT_EQ(Shown(), "");
  Show();
  EXPECT_EQ(Shown(), "0");
  Hide();
  Show(TutorData{.typeMenu = DRAG_LR});
  EXPECT_EQ(Shown(), "3");
  Show(TutorData{.typeMenu = TAP_AND_HOLD});
  Show(TutorData{.typeMenu = TAP_AND_HOLD});
  // The panel of the earlier gesture is still up. The single hide below clears it together with
  // the one that was shown twice.
  EXPECT_EQ(Shown(), "23");
  Hide(TutorData{.typeMenu = TAP_AND_HOLD});
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorMenuTest, EachHintHasOneFingerAndThePanelGoesWithTheLast) {
  const TutorData first = NewFinger();
  const TutorData second = NewFinger();
  Show(first);
  Show(second);
  Show(first);
  // The repeated show adds no third finger, because the first sender already has one.
  EXPECT_EQ(Shown(), "1ff");
  Hide(first);
  EXPECT_EQ(Shown(), "1f");
  Hide(second);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorMenuTest, ATwoPartHintLeavesNothingBehindWhicheverPartGoesFirst) {
  TutorData finger = NewFinger();
  finger.multyTutor = true;
  // A copy keeps the sender, so both parts belong to one hint. The caption takes panel 0, the
  // finger panel 1.
  TutorData caption = finger;
  caption.isInfinityTutor = true;

  Show(caption);
  Show(finger);
  EXPECT_EQ(Shown(), "01f");
  Hide(caption);
  EXPECT_EQ(Shown(), "1f");
  Hide(finger);
  EXPECT_EQ(Shown(), "");

  Show(caption);
  Show(finger);
  Hide(finger);
  Hide(caption);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorMenuTest, AHintBeyondTheLastFingerIsLeftOutAndEnablingStartsAfresh) {
  const std::size_t views = _menu->GetObject().FindAllInChildren<TutorFinger>(Search::kIncludeInactive).size();
  // The loop runs one time more than there are fingers: with 3 it shows 4 hints and still expects
  // "1fff".
  for (std::size_t i = 0; i <= views; ++i) Show(NewFinger());
  EXPECT_EQ(Shown(), "1" + std::string(views, 'f'));

  _menu->SetEnabled(false);
  _menu->SetEnabled(true);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace test
