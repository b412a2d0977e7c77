/*
 * Puts single widgets of the game screen on an inactive canvas, wakes them together and checks how
 * they answer bus events, saved values, taps and frames. OnLaunch prepares the settings, the
 * camera and the canvas. A test then adds its widgets and sets their fields before it calls Wake,
 * which also clears the events recorded so far.
 */
#include "scenes/ui/hud.h"

#include "engine/camera/camera.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/ui/hud/event_buttons.h"
#include "game/ui/hud/force_update_child_width.h"
#include "game/ui/hud/land_ui.h"
#include "game/ui/hud/level_number_text.h"
#include "game/ui/hud/progress_bar.h"
#include "game/ui/hud/smile_popup.h"
#include "scenes/ui/widgets.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace scenes;

// A tool for the bar to follow: the point it reports is its own object, so the expected place is
// that object's position projected by the camera.
class Tool : public Component, public IPointProgressBar {
 public:
  Ref<Object> PointProgressBar() const override { return GetObject(); }
};

class HudTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    ActivateRemoteConfig();
    Object::Create("Parser").Add<RemoteConfigGameValueParser>();
    ActivateRemoteConfig(R"({"map_enabled": true})");
    Object::Create("Camera").Add<Camera>();
    _screen = AddCanvas(SceneRoot(), "Screen");
    _screen->SetActive(false);
    EventManager::Instance().Emitting.Add([this](std::string_view event) { _events.emplace_back(event); });
  }

  void Wake() {
    _screen->SetActive(true);
    Step();
    _events.clear();
  }
  void TapOn(const Component& component) { Tap(WidgetOf(component).ScreenRect().Center()); }

  Ref<Object> _screen;
  std::vector<std::string> _events;
};

TEST_F(HudTest, TheToolBarShowsAtItsToolFromTheStartOfProgressToItsEnd) {
  const ProgressBar& bar = AddToolProgressBar(*_screen);
  auto& tool = SceneRoot().AddChild("Bucket", {1, 2, 20}).Add<Tool>();
  Wake();
  EXPECT_FALSE(bar.GetObject().IsActive());

  EventManager::EmitEvent(events::kOnStartProgress, tool);
  EventManager::EmitEvent(events::kChangeProgressWater, 0.4F);
  Step();
  const Vec2 seen(Camera::Main()->WorldToScreenPoint(tool.GetObject().Position()));
  EXPECT_TRUE(Near({WidgetOf(bar).ScreenRect().Center(), 0}, {seen, 0}, 0.1F));
  EXPECT_TRUE(bar.GetObject().IsActive());
  EXPECT_FLOAT_EQ(bar._fill->_fillAmount, 0.4F);

  // Reaching 1 hides the bar at once, even though this progress comes from another event than
  // before. A start without a tool shows it again with the fill back at 0.
  EventManager::EmitEvent(events::kChangeProgressCement, 1.0F);
  EXPECT_FALSE(bar.GetObject().IsActive());
  EventManager::EmitEvent(events::kOnStartProgress);
  EXPECT_TRUE(bar.GetObject().IsActive());
  EXPECT_EQ(bar._fill->_fillAmount, 0);
}

TEST_F(HudTest, AMaskedToolBarUncoversItsGradient) {
  ProgressBar& bar = AddToolProgressBar(*_screen);
  bar._simpleValue = false;
  bar._maskFill = AddPanel(bar.GetObject(), "Mask");
  bar._gradient = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Wake();
  // The mask shrinks as progress grows: 1 - 0.25 = 0.75. Three colours make two spans, so 0.25
  // lies halfway through the first, between red and yellow, which gives 0.5 green.
  EventManager::EmitEvent(events::kChangeProgressSolution, 0.25F);
  EXPECT_TRUE(Near(bar._maskFill->LocalScale(), {0.75F, 1, 1}));
  EXPECT_EQ(bar._fill->_color, (Color{1, 0.5F, 0}));

  // Progress above 1 counts as 1, or the mask would get a negative scale and the colour would run
  // past the last entry.
  EventManager::EmitEvent(events::kChangeProgressSolution, 1.2F);
  EXPECT_EQ(bar._maskFill->LocalScale().x, 0);
  EXPECT_EQ(bar._fill->_color, bar._gradient.back());
}

TEST_F(HudTest, TheLevelLabelFollowsTheCountOfFinishedHouses) {
  const LevelNumberText& level = AddLevelNumber(*_screen);
  Wake();
  EXPECT_EQ(level._text->_text, "LEVEL: 1");
  Saves::CurrentLevelTotal().SetValue(5);
  EXPECT_EQ(level._text->_text, "LEVEL: 6");
}

TEST_F(HudTest, ASmileShowsAtItsHeightForASecondAndAHalf) {
  const Object& root = *AddSmilePopup(*_screen)._rootAnimation;
  Wake();
  SmilePopup::Instance()->ShowPopupScreenPosition(0.75F, TypeSmile::THUMBSUP);
  // 0.75 of a height of 1920 is 1440, and 540 is the middle of a width of 1080.
  EXPECT_EQ(WidgetOf(root.Child(0)).ScreenRect().Center(), Vec2(540, 1440));
  StepSeconds(1);
  // Neither a second smile nor Destroy replaces or cuts short the one on show: it is still there
  // at 1.4 seconds and gone at 1.6, so its time is not extended either.
  SmilePopup::Instance()->ShowPopupScreenPosition(0.75F, TypeSmile::COOL);
  SmilePopup::Instance()->Destroy();
  StepSeconds(0.4F);
  ASSERT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(root.Child(0).Name(), "thumbs_up");
  StepSeconds(0.2F);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(HudTest, APlotsButtonsAnswerOnlyWhileShownAndOnlyWithTheMap) {
  Object& anchor = SceneRoot().AddChild("Roof", {0, 0, 20});
  LandUI& widget = AddLandUI(*_screen, anchor);
  std::string clicks;
  widget.OnClickView.Add([&] { clicks += 'v'; });
  widget.OnClickBack.Add([&] { clicks += 'b'; });
  Wake();
  // Empties the record as it returns it, so each result covers just its own pair of taps.
  const auto tapBoth = [&] {
    TapOn(*widget._buttonView);
    TapOn(*widget._buttonBack);
    return std::exchange(clicks, {});
  };

  // With the second argument set, both buttons are silent; the third adds the back button to the
  // view button.
  widget.SetActive(true, true, false);
  EXPECT_EQ(tapBoth(), "");
  widget.SetActive(true, false, false);
  EXPECT_EQ(tapBoth(), "v");
  widget.SetActive(true, false, true);
  EXPECT_EQ(tapBoth(), "vb");
  widget.SetInteractible(false);
  EXPECT_EQ(tapBoth(), "");

  ActivateRemoteConfig(R"({"map_enabled": false})");
  _screen->SetActive(false);
  const LandUI& unmapped = AddLandUI(*_screen, anchor);
  Wake();
  EXPECT_FALSE(unmapped.GetObject().IsActive());
}

TEST_F(HudTest, ButtonsAndTheJoystickTellTheBus) {
  AddJoystick(*_screen);
  Object& row = AddRow(*_screen);
  Button& next = AddIconButton(row, "play");
  auto& emitter = next.GetObject().Add<EmitEvent>();
  emitter._button = next;
  emitter._keyEvent = events::kClickNextPhase;
  Button& restart = AddIconButton(row, "restart");
  restart.GetObject().Add<RestartButton>()._button = restart;
  Wake();

  TapOn(next);
  TapOn(restart);
  // A spot away from the buttons, so press and release reach the joystick. The exact list also
  // shows that the two button taps did not.
  Tap({200, 400});
  EXPECT_EQ(_events, (std::vector<std::string>{"CLICK_NEXT_PHASE", "CLICK_TAP_TO_RESTART",
                                               "JOYSTICK_GAME_CURSOR_IS_USING", "JOYSTICK_GAME_CURSOR_IS_NOT_USING"}));
}

TEST_F(HudTest, AFittedChildFollowsTheInnerWidthOfItsColumn) {
  Object& card = AddCard(*_screen, 600);
  Object& child = AddWidget(AddRow(card), "Line", {10, 30});
  child.Add<ForceUpdateChildWidth>();
  Wake();
  // Resized after waking, so the width must be followed and not just taken once; the height of 30
  // stays.
  WidgetOf(card)._size.x = 800;
  Step();
  EXPECT_EQ(WidgetOf(child).Size(), Vec2(800 - 2 * theme::kCardPadding, 30));
}

}  // namespace
}  // namespace test
