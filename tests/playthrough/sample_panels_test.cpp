/*
 * Opens the sample panel through the developers' menus and checks which of two panels comes up and
 * what closing leaves behind. The first panel must vanish from the scene; the second is the one
 * that comes up from then on, even after being closed.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "game/ui/panels/ui.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using game::UI;

class SamplePanels : public PlaythroughFixture {
 protected:
  void SetUp() override {
    // Set before Launch, as the way to the panel starts at the developer tab.
    _options.developer = true;
    Launch();
    ASSERT_TRUE(PlayFor(3));
  }

  /// Lifts the bot's finger, taps a widget and lets the tap take effect.
  void Tap(const Object& widget) {
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
    ASSERT_TRUE(_game->GetHand().TapWidget(widget)) << widget.Name();
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
  }

  /// Opens the sample panel from the developers' experiments, and answers the name of the panel on top.
  std::string OpenTheSample() {
    Tap(*WorldRoot().FindChild("Developer tab"));
    Tap(*WorldRoot().FindChild("Tool card")->FindChild("Experiments button"));
    Tap(*WorldRoot().FindChild("Developer tools")->FindChild("Experiments")->FindChild("Sample\npanel"));
    // Either panel may be absent, so each is checked for null before it is asked whether it is
    // active.
    for (const Ref<Object>& panel :
         {WorldRoot().FindChild("Sample panel"), WorldRoot().FindChild("Sample panel that stays")}) {
      if (panel && panel->IsActive()) return panel->Name();
    }
    // Matches neither expected name, and puts the current panel's id into the failure message.
    return "another, " + std::to_string(UI::Instance()->CurrentPanelId());
  }

  // The panel must exist, so call this only after OpenTheSample has answered its name.
  void Close(const char* panel) { Tap(*WorldRoot().FindChild(panel)->FindChild("Close button")); }
};

TEST_F(SamplePanels, OpenByTheirIdAndTheFirstIsGoneOnceClosed) {
  EXPECT_EQ(OpenTheSample(), "Sample panel");
  ASSERT_NO_FATAL_FAILURE(Close("Sample panel"));
  EXPECT_FALSE(WorldRoot().FindChild("Sample panel"));
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), UI::GAMEPLAY_SCREEN_ID);

  EXPECT_EQ(OpenTheSample(), "Sample panel that stays");
  ASSERT_NO_FATAL_FAILURE(Close("Sample panel that stays"));
  EXPECT_EQ(OpenTheSample(), "Sample panel that stays");
}

}  // namespace
}  // namespace test
