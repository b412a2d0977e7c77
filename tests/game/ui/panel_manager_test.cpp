/*
 * Drives the panel manager through a small canvas of bare panels and compares three things: the
 * ids of the active panels, the ids on its stack, and the events sent on the bus. A request to
 * open takes effect in a later frame, so the tests step the runtime before looking. Each test
 * starts with the gameplay panel stacked over the start screen and with an empty event list.
 */
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/events/event_manager.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/example_panels.h"
#include "game/ui/panels/ui.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace game::panels;
using Events = std::vector<std::string_view>;
using Ids = std::vector<int>;

// Has to equal the id that the template below gives its panel, because panels are requested and
// reported by the same number.
constexpr int kThrowaway = 7;

struct Greeting : Component, IDataConsumer {
  // The payload is searched by type: from the list {3, "Hello"} this takes the text and passes
  // over the number.
  void SetData(const IDataProvider& data) override { text = data.GetData<std::string>(); }

  std::string text;
};

class PanelManagerTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object::Create("Bus").Add<EventManager>().Emitting.Add([this](std::string_view name) { _events.push_back(name); });
    AddManager();
    // The first frame shows the start screen and the second puts gameplay on top. The events of
    // both are then dropped, so that tests see just their own.
    Step(2);
    _events.clear();
  }

  void AddManager() {
    Object& canvas = Object::Create("Canvas");
    // The canvas stays inactive while the panels are registered and is switched on last, so the
    // manager comes alive with complete lists.
    canvas.SetActive(false);
    _ui = canvas.Add<UI>();
    for (const int id : {kStartScreen, kGameplay, kLevelComplete, kMotivation, kLevelReward, kMoneyLack, kSettings}) {
      Object& panel = canvas.AddChild("Panel");
      panel.Add<BasePanel>()._id = id;
      panel.SetActive(false);
      _ui->_canvasPanels.emplace_back(panel);
    }
    // A template is a function that builds the panel under a fresh root when it is asked for,
    // unlike the panels above, which exist from the start.
    _ui->_prefabPanels.emplace_back("Throwaway", [](Object& root) {
      root.Add<UIExample::DestroyablePanelExample>()._id = UIExample::EnumExample::H;
      root.Add<Greeting>();
    });
    canvas.SetActive(true);
  }

  // The search skips inactive objects, so a panel that is merely stacked or waiting does not
  // appear here.
  Ids Shown() const {
    Ids ids;
    for (const Ref<IPanel>& panel : _ui->GetObject().FindAllInChildren<IPanel>()) ids.push_back(panel->Id());
    return ids;
  }

  Ids ShownAfterBack() {
    _ui->Back();
    // Leaves frames for a waiting popup to open after the current one has closed.
    Step(3);
    return Shown();
  }

  Ref<UI> _ui;
  Events _events;
};

TEST_F(PanelManagerTest, APopupTakesTheFocusAtTheFramesEndAndGivesItBack) {
  _ui->Open(kSettings);
  EXPECT_EQ(Shown(), Ids{kGameplay});
  Step();
  EXPECT_EQ(Shown(), Ids{kSettings});
  EXPECT_TRUE(UI::IsPopupOpen());

  _ui->BackWithOptionalEvents();
  // There is no step before this check: closing restores the panel beneath at once, whereas
  // opening took a frame.
  EXPECT_EQ(Shown(), Ids{kGameplay});
  EXPECT_EQ(_ui->StackLength(), 2);
  EXPECT_EQ(_events, (Events{events::kShowPanelUiFocus, events::kHidePanelUiFocus, events::kHidePanelUiFocus,
                             events::kEnableButtons}));
}

TEST_F(PanelManagerTest, WaitingPopupsOpenNewestFirstAndOnceEachButMoneyLackDoesNotWait) {
  // The reward opens and the money panel goes straight over it. The others wait, with the repeated
  // motivation kept once, so closing gives the reward, then the newest waiting one (motivation),
  // then level complete, then gameplay.
  for (const int id : {kLevelReward, kLevelComplete, kMotivation, kMotivation, kMoneyLack}) _ui->Open(id);
  Step();
  EXPECT_EQ(Shown(), Ids{kMoneyLack});
  for (const int id : {kLevelReward, kMotivation, kLevelComplete, kGameplay}) EXPECT_EQ(ShownAfterBack(), Ids{id});
}

TEST_F(PanelManagerTest, APopupQueuedBehindTheStartScreenStillOpens) {
  for (const int id : {kLevelReward, kMotivation, kStartScreen}) _ui->Open(id);
  Step();
  EXPECT_EQ(ShownAfterBack(), Ids{kMotivation});
  EXPECT_EQ(ShownAfterBack(), Ids{kGameplay});
}

TEST_F(PanelManagerTest, AStackedPanelAskedForUnderAPopupLeavesTheStackAndWaits) {
  _ui->Open(kLevelReward);
  Step();
  _ui->Open(kGameplay);
  Step();
  // Stacked ids are listed from the top down. Gameplay has left its place under the popup and
  // returns to the top once the popup closes.
  EXPECT_EQ(_ui->StackedIds(), (Ids{kLevelReward, kStartScreen}));
  EXPECT_EQ(Shown(), Ids{kLevelReward});

  _ui->Back();
  Step(2);
  EXPECT_EQ(_ui->StackedIds(), (Ids{kGameplay, kStartScreen}));
  EXPECT_EQ(Shown(), Ids{kGameplay});
}

TEST_F(PanelManagerTest, TheTopAskedForAgainStaysAndAMissingPanelOnlyHidesIt) {
  _ui->Open(kSettings);
  Step();
  _events.clear();
  _ui->Open(kSettings);
  Step();
  EXPECT_EQ(_ui->StackedIds(), (Ids{kSettings, kGameplay, kStartScreen}));
  EXPECT_EQ(Shown(), Ids{kSettings});
  EXPECT_EQ(_events, Events{events::kShowPanelUiFocus});

  _ui->Back();
  Step();
  _events.clear();
  _ui->Open(42);
  Step();
  EXPECT_EQ(_ui->StackedIds(), (Ids{kGameplay, kStartScreen}));
  // An unknown id hides the current panel without changing the stack, which is why going back can
  // show gameplay again.
  EXPECT_EQ(Shown(), Ids{});
  EXPECT_EQ(_events, Events{events::kShowPanelUiFocus});
  EXPECT_EQ(ShownAfterBack(), Ids{kGameplay});
}

TEST_F(PanelManagerTest, ATemplatePanelGetsItsPayloadAndIsDestroyedWhenHidden) {
  _ui->Open(kThrowaway, std::make_shared<DataProvider>(std::vector<std::any>{3, std::string("Hello")}));
  Step();
  const Ref<Greeting> greeting = _ui->GetObject().FindInChildren<Greeting>();
  EXPECT_EQ(greeting->text, "Hello");

  _ui->Open(kMoneyLack);
  Step(2);
  // A reference turns false when its object is destroyed. Going back then skips the destroyed
  // panel and lands on gameplay.
  EXPECT_FALSE(greeting);
  EXPECT_EQ(ShownAfterBack(), Ids{kGameplay});

  _ui->Open(kThrowaway);
  Step();
  EXPECT_EQ(Shown(), Ids{kThrowaway});
  EXPECT_EQ(ShownAfterBack(), Ids{kGameplay});
}

TEST_F(PanelManagerTest, ANewManagerReplacesTheOldAndHasNothingToCloseYet) {
  const Ref<UI> older = _ui;
  AddManager();
  EXPECT_FALSE(older);
  EXPECT_FALSE(UI::IsPopupOpen());
  // Until the first frame has run the new manager has no current panel. After it, the start screen
  // is the sole one, and the two ways of going back refuse with different exceptions.
  EXPECT_THROW(_ui->CurrentPanelId(), std::logic_error);

  Step();
  EXPECT_THROW(_ui->Back(), std::logic_error);
  EXPECT_THROW(_ui->BackWithOptionalEvents(), std::out_of_range);
  EXPECT_EQ(Shown(), Ids{kStartScreen});
}

}  // namespace
}  // namespace test
