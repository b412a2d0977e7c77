#include "scenes/ui/choice.h"

#include <deque>

#include <gmock/gmock.h>

#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/ui/choice/button_select.h"
#include "game/ui/choice/popup_panel.h"
#include "game/ui/choice/select_menu.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/ui.h"
#include "scenes/ui/widgets.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace scenes;

constexpr std::string_view kPicked = events::kSelectedWallBrick;

/// The store holds the items "a" to "f"; requests list "a" and "b". The first wall of "LAND_1" is being built.
class ChoiceTest : public RuntimeFixture {
 protected:
  void Start(const std::string& remoteConfig = "{}") {
    Relaunch();
    ActivateRemoteConfig(remoteConfig);
    Saves::CurrentLandId().SetValue("LAND_1");
    Saves::CurrentPhase().SetValue("WALL_1");
    BuildScreen(MakeItems());
    EventManager::StartListening(kPicked, [this](const EventData& item) { _picks += item.As<ItemSelect>()->ItemID(); });
    EventManager::Instance().Emitting.Add([this](std::string_view event) { _events.emplace_back(event); });
    Step();
  }

  void Ask(std::string_view event) {
    EventManager::EmitEvent(event, DataSelect{"reward", "bricks", {_items[0], _items[1]}});
  }
  void Open(std::string_view event) {
    Ask(event);
    Step(2);
    _events.clear();
  }
  void TapOn(const Object& object) { Tap(WidgetOf(object).ScreenRect().Center()); }
  void TapChoice(std::size_t index) { TapOn(SelectMenu::Instance()->Buttons().at(index)->GetObject()); }
  static int Panel() { return UI::Instance()->CurrentPanelId(); }
  static PopupPanel& Popup() { return *WorldRoot().FindInChildren<PopupPanel>(); }

  static std::string Offered() {
    std::string ids;
    for (const Ref<ButtonSelect>& button : SelectMenu::Instance()->Buttons()) {
      ids += button->Button().Interactable() ? button->DataItem()->ItemID() : "!";
    }
    return ids;
  }

  std::deque<ItemSelect> _items;
  std::string _picks;
  std::vector<std::string> _events;

 private:
  std::shared_ptr<ItemStorage> MakeItems() {
    auto storage = std::make_shared<ItemStorage>();
    _items.clear();
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
      ItemSelect& item = _items.emplace_back();
      item._itemId = id;
      item._keyEvent = kPicked;
      storage->Items.emplace_back(item);
    }
    return storage;
  }

  static void BuildScreen(const std::shared_ptr<ItemStorage>& storage) {
    Object& screen = AddCanvas(SceneRoot(), "Screen");
    screen.SetActive(false);
    Object& gameplay = AddPanel(screen, "Gameplay");
    gameplay.Add<BasePanel>()._id = panels::kGameplay;
    auto& ui = screen.Add<UI>();
    ui._initPanelId = panels::kGameplay;
    ui._canvasPanels = {gameplay, AddSelectMenu(screen, storage), AddChoicePopup(screen)};
    screen.SetActive(true);
  }
};

/// One offer, for a rewarded ad, for each letter.
std::string Offers(std::string_view ids) {
  std::string list;
  for (const char id : ids) list += std::string(list.empty() ? "" : ",") + R"({"Type": 2, "ItemId": ")" + id + "\"}";
  return "[" + list + "]";
}

std::string Mechanic(const std::string& id, std::string_view items) {
  return R"({"Id": ")" + id + R"(", "Items": )" + Offers(items) + "}";
}

std::string PlotOffers(const std::string& mechanics, const std::string& plot = "LAND_1") {
  return R"("meta_objects": [{"LandId": ")" + plot + R"(", "Mechanics": [)" + mechanics + "]}]";
}

std::string Placement(const std::string& plot, std::string_view items) {
  return R"("meta_phases_price": [{"ID": "bricks", "LandID": ")" + plot + R"(", "Entries": )" + Offers(items) + "}]";
}

TEST_F(ChoiceTest, TheMenuOffersWhatTheRemoteListsNameOrElseTheRequestsOwnItemsAllFree) {
  struct Case {
    std::string remote;
    std::string offered;
    std::size_t errors = 0;
  };
  const std::vector<Case> cases{
      {"", "ab"},
      {PlotOffers(Mechanic("wall_1", "CxD")) + "," + Placement("", "ef"), "cd", 1},
      {PlotOffers(Mechanic("BRICKS", "e") + "," + Mechanic("wall_1", "c")), "e"},
      {PlotOffers(Mechanic("wall_1", "x")), "ab", 1},
      {PlotOffers(Mechanic("wall_1", "cd"), "LAND_2"), "ab"},
      {Placement("EVERY_LAND", "cdef"), "cdef"},
      {Placement("LAND_1", "cDe"), "cbe"},
      {Placement("LAND_2", "cd"), "ab"},
      {Placement("", "cdx"), "ab"},
      {R"("meta_objects": "[{",)" + Placement("", "cd"), "cd", 1},
  };
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.remote);
    Start("{" + offer.remote + "}");
    Open(events::kShowSelectMenu);
    EXPECT_EQ(Offered(), offer.offered);
    EXPECT_EQ(TakeErrors().size(), offer.errors);
  }
}

TEST_F(ChoiceTest, PhasesCanAskWhatIsOnOffer) {
  struct Case {
    std::string mechanics;
    bool enabled;
    bool aloneWall;
    std::string sofa;
  };
  const std::vector<Case> cases{
      {Mechanic("WALL_1", "a") + "," + Mechanic("sofa", "ab"), true, true, "double"},
      {Mechanic("wall_1", "") + "," + Mechanic("wall_2", "a") + "," + Mechanic("SOFA", "abc"), false, false, "many"},
      {Mechanic("WALL_2", "a") + "," + Mechanic("sofa", "a"), false, false, "none"},
  };
  for (const Case& plot : cases) {
    SCOPED_TRACE(plot.mechanics);
    Start("{" + PlotOffers(plot.mechanics) + "}");
    EXPECT_EQ(SelectMenu::Instance()->IsEnable(), plot.enabled);
    EXPECT_EQ(SelectMenu::Instance()->IsAloneWall(), plot.aloneWall);
    EXPECT_EQ(SelectMenu::Instance()->IsEnableInterior("Sofa"), plot.sofa);
  }
}

TEST_F(ChoiceTest, OnlyTheFirstPickCountsAndTheHudIsLockedUntilTheMenuCloses) {
  Start();
  Open(events::kShowSelectMenu);
  TapChoice(1);
  TapChoice(0);
  StepSeconds(0.6F);
  EXPECT_THAT(_events, testing::ElementsAre(events::kDisableButtons));

  StepSeconds(2);
  EXPECT_EQ(_picks, "b");
  EXPECT_EQ(Panel(), panels::kGameplay);
  EXPECT_EQ(_events.back(), events::kEnableButtons);
  EXPECT_EQ(Offered(), "");
}

TEST_F(ChoiceTest, APickMayAskForTheNextChoiceAtOnce) {
  Start();
  EventManager::StartListening(kPicked, [this] {
    if (_picks.size() == 1) Ask(events::kShowSelectMenu);
  });
  Open(events::kShowSelectMenu);
  TapChoice(0);
  StepSeconds(1);
  ASSERT_EQ(Panel(), panels::kSelectMenu);
  TapChoice(1);
  StepSeconds(1);
  EXPECT_EQ(_picks, "ab");
  EXPECT_EQ(Panel(), panels::kGameplay);
}

TEST_F(ChoiceTest, TheLastOfALongRowIsReachedByDragging) {
  Start("{" + Placement("", "abcdef") + "}");
  Open(events::kShowSelectMenu);
  const auto& buttons = SelectMenu::Instance()->Buttons();
  EXPECT_FALSE(WidgetOf(*buttons.back()).IsReachable());
  const Vec2 first = WidgetOf(*buttons.front()).ScreenRect().Center();
  Press(first + Vec2(700, 0));
  MoveTo(first, 10);
  Release();
  TapChoice(5);
  StepSeconds(1);
  EXPECT_EQ(_picks, "f");
}

TEST_F(ChoiceTest, ThePopupCanBeDeclinedOnlyAfterItsDelayAndThenGivesTheFirstItem) {
  Start(R"({"reward_offer_closebutton": 3})");
  Open(events::kShowSelectPopup);
  StepSeconds(2.8F);
  TapOn(*Popup()._closeButton);
  Step(2);
  EXPECT_EQ(Panel(), panels::kChoicePopup);

  StepSeconds(0.2F);
  TapOn(*Popup()._closeButton);
  Step(2);
  EXPECT_EQ(_picks, "a");
  EXPECT_EQ(Panel(), panels::kGameplay);
}

TEST_F(ChoiceTest, TakingThePopupsOfferBeatsALaterCloseEachTimeItOpens) {
  Start(R"({"reward_offer_closebutton": 0})");
  for (int showing = 0; showing < 2; ++showing) {
    Open(events::kShowSelectPopup);
    TapOn(Popup()._buttonSelect->GetObject());
    TapOn(*Popup()._closeButton);
    StepSeconds(1);
    EXPECT_EQ(Panel(), panels::kGameplay);
  }
  EXPECT_EQ(_picks, "bb");
}

}  // namespace
}  // namespace test
