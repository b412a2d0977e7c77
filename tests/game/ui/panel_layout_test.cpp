/*
 * Launches the game at several screen shapes and checks where the interface lands, by comparing
 * screen rectangles rather than pictures. The fixture sets the screen size and then runs the
 * normal launch. The popup tests open one panel at a time, measure its widgets and close it again,
 * while the two HUD tests relaunch with settings that bring the wanted counters onto the screen.
 * Several checks are preceded by an assertion that there is something to measure, because an empty
 * list or a flat rectangle would pass unnoticed.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/flow/level_change_manager.h"
#include "game/economy/currency_bar.h"
#include "game/economy/currency_service.h"
#include "game/farming/inventory/inventory_ui.h"
#include "game/ui/house_progress/progress_bar_view.h"
#include "game/ui/house_progress/step_rows.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/settings/button_settings.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace LevelProgressBar;
using scenes::WidgetOf;

// Searches depth first and returns the first match, or null when there is none. The root's own
// name is not compared, and a child is tried before its descendants, so of two objects with the
// same name the one met earlier in that walk wins.
Ref<Object> Named(const Object& root, std::string_view name) {
  for (const Ref<Object>& child : root.Children()) {
    if (child->Name() == name) return child;
    if (const Ref<Object> found = Named(*child, name)) return found;
  }
  return nullptr;
}

class PanelLayout : public PanelsFixture, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void OnLaunch() override {
    // The size has to be in place before the base launch, which builds the interface that the
    // tests measure.
    _runtime->SetScreenPixels(GetParam().first, GetParam().second);
    PanelsFixture::OnLaunch();
  }
};

TEST_P(PanelLayout, EveryButtonOfEveryPopupIsLargeUncoveredAndClearOfTheBanner) {
  using namespace panels;
  const Rect room{{0, scenes::theme::kBannerHeight}, ScreenSize()};
  for (const int id :
       {kLevelComplete, kLevelReward, kMoneyLack, kLose, kMotivation, kDemolitionMotivation, kRateUs, kSettings}) {
    Open(id);
    const auto buttons =
        UI::Instance()->GetObject().FindInChildren<BasePanel>()->GetObject().FindAllInChildren<Button>();
    EXPECT_FALSE(buttons.empty()) << id;
    for (const Ref<Button>& button : buttons) {
      SCOPED_TRACE(std::to_string(id) + " " + button->GetObject().Name());
      const Rect rect = WidgetOf(*button).ScreenRect();
      // Clipping leaves a rectangle unchanged just when it already lies inside the room, so this
      // one comparison covers all four edges.
      EXPECT_EQ(rect.Intersected(room), rect);
      // The shorter side decides. Dividing by the canvas scale turns screen pixels into the units
      // of the theme's touch size, and 0.1 absorbs float rounding.
      EXPECT_GE(std::min(rect.Size().x, rect.Size().y) / Canvas::Scale(), scenes::theme::kTouchSize - 0.1F);
      EXPECT_TRUE(WidgetOf(*button).IsReachable());
    }
    // Closing before the next round matters, since a popup requested while another is open may
    // have to wait, and the search would then find the wrong panel.
    UI::Instance()->BackWithOptionalEvents();
  }
}

// Most of them open over the map, whose city switcher hangs below the HUD.
TEST_P(PanelLayout, EveryPopupFitsBetweenTheCitySwitcherAndTheBanner) {
  using namespace panels;
  const Rect switcher = WidgetOf(The<LevelChangeManager>()).ScreenRect();
  // A switcher without height would overlap nothing and make the check below meaningless.
  ASSERT_GT(switcher.Size().y, 0);
  for (const int id : {kLevelComplete, kLevelReward, kMotivation, kRateUs, kSettings}) {
    Open(id);
    const Object& panel = UI::Instance()->GetObject().FindInChildren<BasePanel>()->GetObject();
    for (const Ref<Image>& image : panel.FindAllInChildren<Image>()) {
      if (&image->GetObject() == &panel) continue;  // The dimming over the whole screen.
      SCOPED_TRACE(std::to_string(id) + " " + image->GetObject().Name());
      const Rect rect = WidgetOf(*image).ScreenRect();
      EXPECT_EQ(rect.Intersected(switcher).Size().y, 0);
      EXPECT_GE(rect.min.y, scenes::theme::kBannerHeight);
    }
    UI::Instance()->BackWithOptionalEvents();
  }
}

TEST_P(PanelLayout, EveryPopupCardFillsMostOfTheRoomThatTheScreenGivesIt) {
  using namespace panels;
  const Rect room{{0, scenes::theme::kBannerHeight}, ScreenSize()};
  for (const int id : {kLevelComplete, kLevelReward, kMoneyLack, kMotivation, kRateUs}) {
    Open(id);
    const Ref<Object> card = Named(UI::Instance()->GetObject().FindInChildren<BasePanel>()->GetObject(), "Card");
    ASSERT_TRUE(card) << id;
    // The division is per axis, giving the share of the room's width and of its height.
    const Vec2 share = WidgetOf(*card).ScreenRect().Size() / room.Size();
    // Across a screen held upright, up a wide one.
    EXPECT_GT(std::max(share.x / 0.88F, share.y / 0.4F), 1) << id << ": " << share.x << " by " << share.y;
    UI::Instance()->BackWithOptionalEvents();
  }
}

TEST_P(PanelLayout, TheHouseBarFitsBetweenALargeBalanceAndTheSettingsButton) {
  RelaunchWith(
      R"({"map_enabled": false, "progress_bar_enable": true, "meta_coins": true, "meta_coins_onstart": 88888})");
  const float left = WidgetOf(The<CurrencyBar>()).ScreenRect().max.x;
  const float right = WidgetOf(The<ButtonSettings>()).ScreenRect().min.x;
  // Makes sure that the bar has its step markers, so that the loop measures a filled bar.
  ASSERT_FALSE(The<SubPhaseHolder>().Markers().empty());
  for (const Ref<Image>& part : The<ProgressBarDev::ProgressBarView>().GetObject().FindAllInChildren<Image>()) {
    EXPECT_GT(WidgetOf(*part).ScreenRect().min.x, left);
    EXPECT_LT(WidgetOf(*part).ScreenRect().max.x, right);
  }
}

TEST_P(PanelLayout, ACoinGainStaysClearOfTheResourceCounter) {
  RelaunchWith(R"({"map_enabled": false, "meta_coins": true, "farming_enable": true})");
  CurrencyService::Instance()->Add(25);
  // Half a second lets the gain text appear while it is still on show; the height check below
  // catches a text that is not there.
  StepSeconds(0.5F);
  const Rect gain = WidgetOf(*The<CurrencyBar>()._diffText).ScreenRect();
  ASSERT_GT(gain.Size().y, 0);
  // Hidden parts are measured too, so the gain has to keep clear of the places they would take up
  // once shown.
  const auto parts = The<InventoryUI>()._container->FindAllInChildren<Image>(Search::kIncludeInactive);
  ASSERT_FALSE(parts.empty());
  for (const Ref<Image>& part : parts) EXPECT_EQ(gain.Intersected(WidgetOf(*part).ScreenRect()).Size().y, 0);
}

// Three upright shapes and a wide one, each run through all the tests above. The empty first
// argument leaves the suite without a name prefix.
INSTANTIATE_TEST_SUITE_P(, PanelLayout,
                         testing::Values(std::pair{9, 20}, std::pair{9, 16}, std::pair{3, 4}, std::pair{16, 9}));

}  // namespace
}  // namespace test
