#include <memory>

#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/link_opener.h"
#include "game/core/settings/saves.h"
#include "game/ui/settings/button_settings.h"
#include "game/ui/settings/game_settings_popup.h"
#include "game/ui/settings/setting_switches.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;

struct RecordedLinks : platform::LinkOpener {
  bool Launch(const std::string& link) override {
    opened.push_back(link);
    return true;
  }
  std::vector<std::string> opened;
};

struct Phone : platform::Device {
  // Facts are built from the field on each call, so a test can change the level and relaunch to be
  // seen as another phone.
  platform::DeviceFacts Facts() override { return {.androidSdkLevel = sdkLevel}; }
  std::string AdvertisingId() override { return {}; }
  int sdkLevel = 0;
};

class Settings : public PanelsFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override {
    PanelsFixture::Configure(options);
    options.links = _links;
    options.device = _phone;
    options.settings.termsUrl = "https://example.com/terms";
    options.settings.privacyUrl = "https://example.com/privacy";
    options.settings.supportEmail = "help@example.com";
  }

  static Button& Gear() { return *The<ButtonSettings>()._button; }
  void OpenSettings() {
    Click(Gear());
    Step(2);
  }
  // Does not step the runtime, so a caller that needs the settled state must do so itself.
  void CloseSettings() { Click(*The<GameSettingsPopup>()._closeButton); }

  std::shared_ptr<RecordedLinks> _links = std::make_shared<RecordedLinks>();
  std::shared_ptr<Phone> _phone = std::make_shared<Phone>();
};

TEST_F(Settings, TakeTheFocusInTheMiddleOfAHouseAndGiveItBack) {
  RelaunchWith(R"({"map_enabled": false})");
  PlayPlot();
  ASSERT_EQ(TopPanel(), panels::kStartScreen);

  for (int visit = 0; visit < 2; ++visit) {
    // Cleared on each visit so that the last event checked below belongs to that visit.
    _heard.clear();
    OpenSettings();
    EXPECT_EQ(TopPanel(), panels::kSettings);
    EXPECT_THAT(_heard, Contains(events::kShowPanelUiFocus));
    EXPECT_FALSE(Gear().IsLive());

    CloseSettings();
    Step(2);
    // The first visit starts from the start screen, the second from gameplay, yet both close to
    // gameplay. Their last events differ accordingly.
    EXPECT_EQ(TopPanel(), panels::kGameplay);
    EXPECT_EQ(_heard.back(), visit == 0 ? events::kHidePanelUiFocus : events::kEnableButtons);
    EXPECT_TRUE(CanPress(Gear()));
  }
}

TEST_F(Settings, SwitchesAreStoredShownAndAnnounced) {
  RelaunchWith(R"({"sound_enabled_by_default": true, "vibration_enabled_by_default": true})");
  // All three start switched on, so the number of taps alone decides the outcome: one turns a
  // switch off, two bring it back.
  for (PrefsInt* setting : {&Saves::MusicSetting(), &Saves::SoundSetting(), &Saves::VibrationSetting()})
    setting->SetValue(1);
  OpenSettings();
  // Opening the popup may have sent reports of its own; the exact list below must hold just the
  // taps.
  _reports.clear();

  TapOn("Music");
  EXPECT_EQ(The<ButtonSettingMusic>()._image->_sprite, scenes::SwitchSprite(false));
  EXPECT_EQ(The<ButtonSettingSound>()._image->_sprite, scenes::SwitchSprite(true));
  TapOn("Sound");
  TapOn("Sound");
  TapOn("Vibration");
  EXPECT_EQ(TimesHeard(events::kMusicSettingChanged), 1);
  EXPECT_EQ(TimesHeard(events::kSoundSettingChanged), 2);
  EXPECT_THAT(_reports, ElementsAre("switch_music", "switch_sound", "switch_sound", "switch_vibro"));

  // The popup is built anew here, so the pictures below show what was stored, not what the old
  // widgets held.
  Relaunch();
  OpenSettings();
  EXPECT_EQ(The<ButtonSettingMusic>()._image->_sprite, scenes::SwitchSprite(false));
  EXPECT_EQ(The<ButtonSettingSound>()._image->_sprite, scenes::SwitchSprite(true));
  EXPECT_EQ(The<ButtonSettingsVibro>()._image->_sprite, scenes::SwitchSprite(false));
}

TEST_F(Settings, EachLinkOpensOnceHoweverOftenThePanelWasShown) {
  OpenSettings();
  CloseSettings();
  // The second showing is the point: if each showing added a listener to the buttons, every link
  // would open twice.
  OpenSettings();
  for (const char* link : {"Terms", "Privacy", "Support"}) TapOn(link);
  EXPECT_THAT(_links->opened,
              ElementsAre("https://example.com/terms", "https://example.com/privacy", "mailto:help@example.com"));
}

TEST_F(Settings, TheGearAnswersOnlyWhileTheHudButtonsAreOn) {
  EventManager::EmitEvent(events::kDisableButtons);
  EXPECT_FALSE(CanPress(Gear()));
  // The click is sent although the button cannot be pressed, to show that no popup comes of it.
  Click(Gear());
  Step(2);
  EXPECT_FALSE(UI::IsPopupOpen());
  EventManager::EmitEvent(events::kEnableButtons);
  EXPECT_TRUE(CanPress(Gear()));
}

TEST_F(Settings, OnlyOldPhonesLoseTheirHapticsAndOnlyOnce) {
  struct Case {
    int sdkLevel, hapticsBefore, checkedBefore, hapticsAfter, checkedAfter;
  };
  for (const Case& start :
       {Case{25, 1, 0, 0, 1}, Case{25, 1, 1, 1, 1}, Case{26, 1, 0, 1, 1}, Case{0, 1, 0, 1, 1}, Case{25, 0, 0, 0, 0}}) {
    _phone->sdkLevel = start.sdkLevel;
    Saves::VibrationSetting().SetValue(start.hapticsBefore);
    Saves::DidFirstInitVibro().SetValue(start.checkedBefore);
    // The check runs during launch, so the level and both saved values must be set before this.
    Relaunch();
    EXPECT_EQ(Saves::VibrationSetting().Value(), start.hapticsAfter) << start.sdkLevel;
    EXPECT_EQ(Saves::DidFirstInitVibro().Value(), start.checkedAfter) << start.sdkLevel;
  }
}

}  // namespace
}  // namespace test
