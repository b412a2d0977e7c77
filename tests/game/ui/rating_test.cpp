#include <cstdint>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "platform/services/store_review.h"
#include "game/building/framework/build_phase.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/rating/rate_us_popup.h"
#include "game/ui/rating/star.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

struct CountedReview : platform::StoreReview {
  // Counts the call and leaves the callback uncalled, so the review flow never reports back.
  void RequestFlow(std::function<void(bool)> /*onDone*/) override { ++requests; }
  bool LaunchFlow() override { return true; }
  int requests = 0;
};

class Rating : public PanelsFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override {
    PanelsFixture::Configure(options);
    // The fixture keeps one counter for its whole life, so requests add up across relaunches.
    options.storeReview = _review;
  }

  static RateUsPopup& Popup() { return The<RateUsPopup>(); }
  // Ratings count from 1 and the list from 0. A rating of 0 would wrap around to a huge index, and
  // at() would throw.
  void TapStar(std::size_t rating) { Click(*Popup()._stars.at(rating - 1)->_button); }
  static int LitStars() {
    return static_cast<int>(
        std::ranges::count_if(Popup()._stars, [](auto star) { return star->_lightStar->IsActive(); }));
  }

  /// Ends that many phases, closing the popup whenever it comes, and gives the phases after which it came.
  std::vector<int> OffersIn(int phases, TypeEventID id = TypeEventID::GRASS) {
    // One phase object is reused, so the count is of ended events, not of distinct phases.
    auto& phase = Object::Create("Phase").Add<BuildPhase>();
    phase._eventAnalitycsID = id;
    std::vector<int> offers;
    for (int count = 1; count <= phases; ++count) {
      EventManager::EmitEvent(events::kPhaseEnded, phase);
      Step(2);
      if (TopPanel() != panels::kRateUs) continue;
      offers.push_back(count);
      // Left open, the popup would still be on top after the next phase and be counted again.
      Click(*Popup()._closeButton);
    }
    return offers;
  }

  std::shared_ptr<CountedReview> _review = std::make_shared<CountedReview>();
};

TEST_F(Rating, IsOfferedAtTheConfiguredPhases) {
  const std::vector<std::pair<std::string, std::vector<int>>> schedules{
      {"{}", {2, 22}},
      {R"({"rateus_start_phase": 0, "rateus_each_phase": 10})", {1, 11, 21}},
      {R"({"rateus_start_phase": 21, "rateus_each_phase": 0})", {21, 22, 23}},
  };
  for (const auto& [remote, offers] : schedules) {
    RelaunchWith(remote);
    // Phases with the EMPTY id neither bring an offer nor count. If these three counted, the
    // offers expected below would come earlier.
    EXPECT_THAT(OffersIn(3, TypeEventID::EMPTY), IsEmpty());
    EXPECT_EQ(OffersIn(23), offers) << remote;
  }
}

TEST_F(Rating, NeedsAStarAndForgetsItBetweenShowings) {
  Open(panels::kRateUs);
  TapOn("Rate");
  EXPECT_EQ(TopPanel(), panels::kRateUs);
  TapStar(3);
  EXPECT_EQ(LitStars(), 3);
  EXPECT_TRUE(Popup()._greenButton->IsActive());
  // A lower choice puts out the stars above it.
  TapStar(1);
  EXPECT_EQ(LitStars(), 1);

  Click(*Popup()._closeButton);
  Open(panels::kRateUs);
  EXPECT_EQ(LitStars(), 0);
  EXPECT_FALSE(CanPress(*Popup()._rateButton));
}

TEST_F(Rating, OnlyAHighVoteGoesToTheStoreAndAnyVoteEndsTheOffers) {
  RelaunchWith(R"({"rateus_show_native_from": 4})");
  // The threshold is 4, so three stars leave the total at 0 and four raise it to 1.
  for (const auto& [stars, requests] : {std::pair{3U, 0}, std::pair{4U, 1}}) {
    Open(panels::kRateUs);
    TapStar(stars);
    TapOn("Rate");
    EXPECT_EQ(TopPanel(), panels::kGameplay);
    EXPECT_EQ(_review->requests, requests);
    Relaunch();
    // Two phases are enough for the default first offer, so silence here means that the vote was
    // remembered over the relaunch.
    EXPECT_THAT(OffersIn(2), IsEmpty());
  }
}

TEST_F(Rating, AVoteReportsTheStarsChosen) {
  // The listener shares ownership of the list, so the list stays valid for as long as the listener
  // exists, even after the test body ends.
  auto votes = std::make_shared<std::vector<EventsAnalytics::Parameters>>();
  EventsAnalytics::Instance()->Sending.Add([votes](const EventsAnalytics::DataBuffer& event) {
    if (event.key == "rateus_vote") votes->push_back(event.value.value());
  });
  Open(panels::kRateUs);
  TapStar(4);
  TapOn("Rate");
  // The outer matcher demands exactly one vote, the inner one exactly one parameter.
  EXPECT_THAT(*votes, ElementsAre(ElementsAre(platform::AnalyticsParameter{"rating", std::int64_t{4}})));
}

TEST_F(Rating, IsSilencedByARestart) {
  ASSERT_THAT(OffersIn(2), ElementsAre(2));
  // Even with the saves wiped, two phases that brought an offer on the first launch bring none
  // after the relaunch.
  Saves::DeleteAll();
  Relaunch();
  EXPECT_THAT(OffersIn(2), IsEmpty());
}

}  // namespace
}  // namespace test
