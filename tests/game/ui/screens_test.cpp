/*
 * Checks the screens around play: the launch bar, the start screen, the loading card and the
 * connection check. Most tests send bus events or step the clock and then read the widgets' own
 * fields. Network requests go to a client that answers at once and records the addresses, so the
 * check can be counted without a network.
 */
#include "scenes/ui/screens.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/http.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "game/core/device/internet_reachability.h"
#include "game/core/flow/level.h"
#include "game/ui/screens/loading_bar.h"
#include "game/ui/screens/loading_screen.h"
#include "game/ui/screens/main_menu.h"
#include "game/ui/screens/no_internet.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Answers every request to an address at once, and keeps the addresses.
struct AnsweringHttp : platform::HttpClient {
  std::shared_ptr<const platform::HttpCall> Send(const platform::HttpRequest& request) override {
    using enum platform::HttpCall::Result;
    // A bad address gets its own result and is left out of the record, so the record holds just
    // the requests that were answered with success.
    if (!platform::IsWebAddress(request.url))
      return std::make_shared<platform::HttpCall>(platform::HttpCall{kNoAddress});
    urls.push_back(request.url);
    return std::make_shared<platform::HttpCall>(platform::HttpCall{.result = kSuccess, .status = 200});
  }
  void Poll() override {}
  // Each call is complete when it is returned, so nothing is ever pending.
  std::size_t PendingCount() const override { return 0; }

  std::vector<std::string> urls;
};

class Screens : public PanelsFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override {
    PanelsFixture::Configure(options);
    options.http = _http = std::make_shared<AnsweringHttp>();
  }

  std::shared_ptr<AnsweringHttp> _http;
};

TEST_F(Screens, TheLaunchBarFillsInItsTime) {
  LoadingBar& bar = scenes::AddLaunchScreen(SceneRoot());
  // The time is set before Init and the routine is started by hand, so the test knows when the
  // filling begins: half full after 1 of 2 seconds, full after 2.1.
  bar._timeLoad = 2;
  bar.Init();
  EXPECT_EQ(bar._imgProgress->_fillAmount, 0);

  const Routine filling = bar.StartRoutine(bar.StartFakeLoading());
  StepSeconds(1);
  EXPECT_NEAR(bar._imgProgress->_fillAmount, 0.5F, 0.02F);
  StepSeconds(1.1F);
  EXPECT_EQ(bar._imgProgress->_fillAmount, 1);
  EXPECT_FALSE(filling.IsRunning());
}

TEST_F(Screens, OneTapLeavesTheStartScreenAtEachShowing) {
  RelaunchWith(R"({"map_enabled": false})");
  for (int house = 1; house <= 2; ++house) {
    PlayPlot();
    ASSERT_EQ(TopPanel(), panels::kStartScreen);
    Tap(ScreenSize() / 2.0F);
    // The tap and this direct call hit the same showing, yet the event total may grow by just one
    // per house. The record is not cleared between houses, so it reads 1 and then 2.
    The<MainMenu>().OnClickTapToStart();
    Step();
    EXPECT_EQ(TopPanel(), panels::kGameplay);
    EXPECT_EQ(TimesHeard(events::kClickTapToStart), house);
  }
}

TEST_F(Screens, OnTheMapStartingAHouseLeavesTheStartScreen) {
  PlayPlot();
  ASSERT_EQ(TopPanel(), panels::kStartScreen);
  // No tap here: loading the next land from the map is what moves the game past the start screen.
  City().LoadLand(City().GetNextLand());
  Step(4);
  EXPECT_EQ(TopPanel(), panels::kGameplay);
}

TEST_F(Screens, TheLoadingCardShowsDuringALoadAndItsDotsDoNotCreep) {
  const auto& loading = The<LoadingScreen>();
  EXPECT_EQ(loading._root->_sortOrder, -1);
  EventManager::EmitEvent(events::kHouseLoadStart);
  // Each start arrives while the dots are still moving from the one before. If a restart took the
  // current height as its base, the dots would drift, and the range measured below would no longer
  // run from 0 to the amplitude.
  for (int load = 0; load < 5; ++load) {
    EventManager::EmitEvent(events::kLevelLoadingStart);
    StepSeconds(0.7F);
  }
  EXPECT_TRUE(loading._container->IsActive());

  std::vector<float> heights;
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    Step();
    heights.push_back(loading._loadingDots.back()->LocalPosition().y);
  }
  EXPECT_NEAR(std::ranges::min(heights), 0, 0.1F);
  EXPECT_NEAR(std::ranges::max(heights), loading._amplitude, 0.1F);

  EventManager::EmitEvent(events::kHouseLoadEnd);
  // A single end hides the card despite the five starts. The sorting order changes later, when the
  // level itself has finished loading.
  EXPECT_FALSE(loading._container->IsActive());
  EXPECT_EQ(loading._root->_sortOrder, -1);
  EventManager::EmitEvent(events::kLevelLoadingFinish);
  EXPECT_EQ(loading._root->_sortOrder, LoadingScreen::NormalSortingLevel);
}

TEST_F(Screens, TheConnectionIsCheckedOnceAndNeverStopsPlay) {
  Object::Create("Reachability").Add<InternetReachability>()._urlsCheck = {"http://probe.test/"};
  // At 14 seconds the checker still listens and nothing has been sent; by 20 it has stopped. The
  // further minute shows that no second request follows.
  StepSeconds(14);
  EXPECT_TRUE(The<CheckerInternet>().IsListening());
  EXPECT_THAT(_http->urls, testing::IsEmpty());
  StepSeconds(6);
  EXPECT_FALSE(The<CheckerInternet>().IsListening());
  StepSeconds(60);
  EXPECT_THAT(_http->urls, testing::ElementsAre("http://probe.test/"));
  EXPECT_EQ(TopPanel(), panels::kGameplay);
}

}  // namespace
}  // namespace test
