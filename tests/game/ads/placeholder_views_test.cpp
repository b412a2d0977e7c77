/*
 * Runs the placeholder rewarded card and banner on a real scene with a HUD, asking for ads through
 * the manager and stepping time as a player would see it pass. The views are found in the world
 * after launch, and taps go to the centre of their widgets' screen rectangles.
 */
#include "game/ads/placeholder_views.h"

#include <string>

#include "game/ads/applovion_manager.h"
#include "game/building/framework/focus_watch.h"
#include "scenes/ui/placeholder_ads.h"
#include "scenes/ui/widgets.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class PlaceholderViews : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    // The configuration has to be active before the manager is added, and the closing steps let
    // the views come up.
    ActivateRemoteConfig();
    _ads = Object::Create("Ads").Add<ApplovionManager>();
    scenes::AddPlaceholderAds(_ads->GetObject());
    _hud = scenes::AddSafeArea(scenes::AddCanvas(SceneRoot(), "HUD"));
    Step(3);
  }

  Ref<ApplovionManager> _ads;
  Ref<Object> _hud;
};

TEST_F(PlaceholderViews, TheCardHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
  int rewards = 0;
  _ads->OnRewardedAdReceivedRewardEventCallback.Add([&rewards] { ++rewards; });
  const auto card = WorldRoot().FindInChildren<PlaceholderRewardedCard>();
  const Widget& button = scenes::WidgetOf(scenes::Pin(scenes::AddIconButton(*_hud, "gear"), anchor::kTopRight));
  FocusWatch tool;
  tool.Start();

  _ads->ShowReward();
  StepSeconds(4.5F);
  EXPECT_TRUE(tool.IsPaused());
  EXPECT_FALSE(button.IsReachable());
  // Closed after 4.5 seconds, ahead of the end at about 5, so the game resumes without a reward.
  Tap(scenes::WidgetOf(*card->_closeButton).ScreenRect().Center());
  StepSeconds(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(button.IsReachable());

  _ads->ShowReward();
  StepSeconds(4.9F);
  EXPECT_EQ(rewards, 0);
  StepSeconds(0.2F);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(card->IsShowing());
  EXPECT_FALSE(tool.IsPaused());
}

TEST_F(PlaceholderViews, TheBannerKeepsBelowTheHudAtAnyShapeAndChangesItsTip) {
  const auto banner = WorldRoot().FindInChildren<PlaceholderBanner>();
  EXPECT_FALSE(banner->_background->IsLive());
  _ads->ShowBanner();
  // These run from a narrow phone shape, 432 by 960, to a wide landscape one.
  for (const int width : {432, 540, 720, 1707}) {
    _runtime->SetScreenPixels(width, 960);
    Step();
    EXPECT_LE(scenes::WidgetOf(*banner->_background).ScreenRect().max.y, scenes::WidgetOf(*_hud).ScreenRect().min.y);
  }
  const std::string first = banner->_tip->_text;
  StepSeconds(PlaceholderBanner::kRefreshSeconds);
  EXPECT_NE(banner->_tip->_text, first);
}

}  // namespace
}  // namespace test
