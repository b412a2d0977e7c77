/*
 * Drives the choice menu and the choice popup with taps and frames, and checks what they offer,
 * what they charge and how they answer. A test calls Start, which relaunches, applies the remote
 * settings and builds the screen, and then Open, which emits a request with two items and lets the
 * panel come up. A tap leads to the chosen item's key event, whose listener adds the item's letter
 * to _picks. Tests of prices and reports call OpenShop after Start, as it adds the services and
 * opens the menu itself.
 */
#include "scenes/ui/choice.h"

#include <deque>

#include <gmock/gmock.h>

#include "platform/services/placeholder_ads.h"
#include "game/ads/applovion_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/events_analytics.h"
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

/// The store holds the items "a" to "f", and "g" for other work; requests list "a" and "b". The first wall of
/// "LAND_1" is being built.
class ChoiceTest : public RuntimeFixture {
 protected:
  // Can be called again within a test, as the table tests do for each case. Relaunch comes first,
  // so the settings, saves, screen and listeners below belong to the new run. _picks, _events and
  // _reports are not emptied here.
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

  /// With an ad service, the coins, and analytics that write each event as its name and its parameters' values.
  void OpenShop() {
    Object::Create("Ads").Add<ApplovionManager>();
    Object::Create("Coins").Add<CurrencyService>();
    Object::Create("Rewards").Add<CurrencyManager>();
    Object::Create("Analytics").Add<EventsAnalytics>().Sending.Add([this](const EventsAnalytics::DataBuffer& event) {
      std::string line = event.key;
      for (const auto& parameter : event.value.value_or(EventsAnalytics::Parameters{})) {
        line += " " + parameter.ValueText();
      }
      _reports.push_back(line);
    });
    Step(5);
    Open(events::kShowSelectMenu);
  }

  // "reward" comes back in the award report, and "bricks" is what the remote lists are matched
  // against. No frames pass here, so a listener can call this while an event is being delivered;
  // Open steps as well.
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

  /// The containers it shows, and how it answers.
  static std::string Look(const ButtonSelect& button) {
    // Names are joined without a separator, so a button showing two containers at once gives a
    // text such as "freead" that matches no expectation.
    std::string look;
    for (const auto& [container, name] : {std::pair{button._simpleContainer, "free"},
                                          {button._checkerContainer, "picked"},
                                          {button._adsContainer, "ad"},
                                          {button._buyableContainer, "coins"}}) {
      if (container->IsActiveSelf()) look += name;
    }
    if (button._buyableContainer->IsActiveSelf()) look += " " + button._priceText->_text;
    if (!button.Button().Interactable()) look += ", locked";
    if (button._images.front()->_tint != Color{}) look += ", grey";
    return look;
  }

  // A deque leaves its elements in place when more are appended, so references to the first items
  // stay valid while MakeItems adds the rest.
  std::deque<ItemSelect> _items;
  std::string _picks;
  std::vector<std::string> _events;
  std::vector<std::string> _reports;

 private:
  std::shared_ptr<ItemStorage> MakeItems() {
    auto storage = std::make_shared<ItemStorage>();
    _items.clear();
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) {
      ItemSelect& item = _items.emplace_back();
      item._itemId = id;
      item._keyEvent = id == std::string_view("g") ? events::kSelectedTree : kPicked;
      storage->Items.emplace_back(item);
    }
    return storage;
  }

  static void BuildScreen(const std::shared_ptr<ItemStorage>& storage) {
    Object& screen = AddCanvas(SceneRoot(), "Screen");
    // The screen stays off until the panels, their ids and the starting panel are assigned, so its
    // components wake with complete fields.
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
  // The comma goes before every entry but the first, so "ab" gives two objects with one comma
  // between them, and no letters give "[]".
  for (const char id : ids) list += std::string(list.empty() ? "" : ",") + R"({"Type": 2, "ItemId": ")" + id + "\"}";
  return "[" + list + "]";
}

std::string Mechanic(const std::string& id, std::string_view items) {
  return R"({"Id": ")" + id + R"(", "Items": )" + Offers(items) + "}";
}

// Gives a member without the outer braces: the caller joins members with commas and wraps them.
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
  // In the second case the wall's mechanic beats the placement: "C" and "D" match in either letter
  // case, and the unknown "x" is dropped with one error. When no item remains, the request's own
  // "ab" is offered. A placement list works by position and respects case: in "cDe" the "D" is not
  // found, so the request's second item fills its place and gives "cbe". In "cdx" the third place
  // has no such item to fall back on, so the whole list gives way to "ab", without an error.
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
      // The wall would never hear of a tree.
      {PlotOffers(Mechanic("wall_1", "gc")), "c", 1},
      {Placement("", "gc"), "ac"},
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
  // Two sofa items give "double", three give "many" and a single one gives "none". The wall counts
  // under the phase in progress: neither an offer for WALL_2 nor an empty list enables WALL_1. Ids
  // match in any letter case, as "Sofa" finds both "sofa" and "SOFA".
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
  // At 0.6 seconds the pick has not been delivered, so the exact list also proves that no key
  // event came early.
  EXPECT_THAT(_events, testing::ElementsAre(events::kDisableButtons));

  StepSeconds(2);
  EXPECT_EQ(_picks, "b");
  EXPECT_EQ(Panel(), panels::kGameplay);
  EXPECT_EQ(_events.back(), events::kEnableButtons);
  EXPECT_EQ(Offered(), "");
}

TEST_F(ChoiceTest, AButtonTakesTheLookOfItsTermsUntilItIsShownAgain) {
  using enum PhaseOfferAccessType;
  struct Case {
    std::string remote;
    bool forceAds;
    PhaseOfferAccessType type;
    std::string withAd, withoutAd;
  };
  // Coins are asked when "meta_coins" is on and ads are not forced; otherwise COIN falls back to
  // an ad, and so does the value 7.
  const std::vector<Case> cases{
      {"{}", false, FREE, "free", "free"},
      {"{}", false, ADS, "ad", "ad, locked, grey"},
      {"{}", false, COIN, "ad", "ad, locked, grey"},
      {R"({"meta_coins": true})", false, COIN, "coins 30", "coins 30"},
      {R"({"meta_coins": true})", true, COIN, "ad", "ad, locked, grey"},
      {R"({"meta_coins": true})", false, static_cast<PhaseOfferAccessType>(7), "ad", "ad, locked, grey"},
  };
  for (const Case& terms : cases) {
    SCOPED_TRACE(terms.remote + " " + std::to_string(static_cast<int>(terms.type)) + (terms.forceAds ? " forced" : ""));
    Start(terms.remote);
    OpenShop();
    ButtonSelect& button = *SelectMenu::Instance()->Buttons().at(0);
    const auto init = [&] {
      button.Init([](std::string, Ref<ItemSelect>) {}, _items[2], 0, terms.forceAds, 30, terms.type);
    };
    init();
    EXPECT_EQ(Look(button), terms.withAd);
    // Leaves a rewarded ad running, so none is ready for the second Init. The looks that rest on
    // an ad become locked and grey; free and coins stay as they were.
    ApplovionManager::Instance()->ShowReward();
    init();
    EXPECT_EQ(Look(button), terms.withoutAd);

    // Switching the object off and on drops the terms of the last Init, even a lock.
    button.GetObject().SetActive(false);
    button.GetObject().SetActive(true);
    EXPECT_EQ(Look(button), "free");
  }
}

TEST_F(ChoiceTest, AnItemForCoinsIsTakenOnlyWhenThePlayerHasThem) {
  Start(R"({"meta_coins": true, "meta_coins_onstart": 0})");
  OpenShop();
  ButtonSelect& button = *SelectMenu::Instance()->Buttons().at(1);
  std::string picks;
  button.Init([&picks](const std::string& key, const Ref<ItemSelect>& item) { picks += key + " " + item->ItemID(); },
              _items[2], 1, false, 30, PhaseOfferAccessType::COIN);
  // 20 coins fall short of the price of 30: nothing is taken or counted, and the button keeps its
  // price for another try.
  CurrencyService::Instance()->Add(20);
  _events.clear();
  TapChoice(1);
  EXPECT_EQ(picks, "");
  EXPECT_EQ(Look(button), "coins 30");
  EXPECT_THAT(_events, testing::Contains(events::kNotEnoughCurrency));
  EXPECT_EQ(Saves::CountItemsTotal().Value(), 0);

  // Now 40 - 30 leaves 10. The report carries the price, the item, the balance after payment, the
  // land and the phase.
  CurrencyService::Instance()->Add(20);
  _reports.clear();
  TapChoice(1);
  EXPECT_EQ(picks, std::string(kPicked) + " c");
  EXPECT_EQ(Look(button), "picked, locked");
  EXPECT_EQ(CurrencyService::Instance()->Balance(), 10);
  EXPECT_EQ(Saves::CountItemsClaimed().Value(), 1);
  EXPECT_EQ(Saves::CountItemsTotal().Value(), 1);
  EXPECT_THAT(_reports, testing::ElementsAre("inventory_selected 30 c 10 LAND_1 WALL_1"));
}

TEST_F(ChoiceTest, AFreePickIsReportedAtOnceAndItsRewardWithTheItem) {
  Start(R"({"meta_coins_onstart": 0})");
  OpenShop();
  _reports.clear();
  TapChoice(1);
  EXPECT_THAT(_reports, testing::ElementsAre("inventory_selected 0 b 0 LAND_1 WALL_1"));
  EXPECT_EQ(Saves::CountItemsTotal().Value(), 1);
  EXPECT_EQ(Saves::CountItemsClaimed().Value(), 0);

  // The tap itself counts and reports the pick, but the item follows between 0.7 and 0.9 seconds
  // later, together with the award report. A free pick raises the total and not the claimed count.
  StepSeconds(0.7F);
  EXPECT_EQ(_reports.size(), 1);
  EXPECT_EQ(_picks, "");
  StepSeconds(0.2F);
  EXPECT_THAT(_reports, testing::ElementsAre(testing::_, "on_recieve_award reward"));
  EXPECT_EQ(_picks, "b");
}

TEST_F(ChoiceTest, APickMayAskForTheNextChoiceAtOnce) {
  Start();
  // The letter is already in _picks when this runs. Its length is 1 after "a", so the menu is
  // asked for again while the first pick is still being delivered, and 2 after "b", which ends the
  // chain.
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
  // The centre was read before the row moved. Pressing 700 to its right and moving back to it
  // pulls the row left and brings the sixth button into reach.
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
  // Just short of the 3 seconds, so the tap must change nothing; another 0.2 seconds carries the
  // popup past its delay.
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
  // With no delay the close button could answer with "a", but the earlier tap has settled the
  // popup on "b". The second showing checks that this decision is reset on opening, or the text
  // would stop at "b".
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
