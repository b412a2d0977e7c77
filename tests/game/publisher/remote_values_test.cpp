/*
 * Pins down how remote configuration values are converted, when they are refused, and how the game
 * copies them into its own settings. The first test converts bare JSON values, the next two read
 * keys through the Remote functions after ActivateRemoteConfig, and the GameValues tests let a
 * parser object react to each activation. State in the preferences outlives an activation or a
 * relaunch, and the last two tests depend on that.
 */
#include "game/publisher/game/remote_values.h"

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/json.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/publisher/quillon/varion/varion_config.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using platform::Json;

TEST(ParameterVariant, ConvertsLooselyAndFallsBack) {
  struct Case {
    const char* json;
    bool flag;
    std::string text;
    double number;
    std::int64_t integer;
  };
  // Numbers round to the nearest integer with ties going to the even one, so 2.5 gives 2 and 3.5
  // gives 4. Text is stricter: "7.5" is a double but gives 0 as an integer, and "yes" isn't true.
  // A number too large for 64 bits, such as 1e30, gives 0 as well.
  const std::vector<Case> cases{
      {"2.5", true, "2.5", 2.5, 2},
      {"3.5", true, "3.5", 3.5, 4},
      {"0", false, "0", 0, 0},
      {"true", true, "True", 1, 1},
      {R"("TRUE")", true, "TRUE", 0, 0},
      {R"("yes")", false, "yes", 0, 0},
      {R"(" -7 ")", false, " -7 ", -7, -7},
      {R"("7.5")", false, "7.5", 7.5, 0},
      {R"("nan")", false, "nan", 0, 0},
      {"1e30", true, "1e+30", 1e30, 0},
      {"null", false, "", 0, 0},
      {R"({"a":1})", false, "{\n  \"a\": 1\n}", 0, 0},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.json);
    const ParameterVariant value(platform::ParseJson(expected.json));
    EXPECT_EQ(value.BoolValue(), expected.flag);
    EXPECT_EQ(value.StringValue(), expected.text);
    EXPECT_EQ(value.DoubleValue(), expected.number);
    EXPECT_EQ(value.LongValue(), expected.integer);
  }
  EXPECT_EQ(VarionConfig().GetValue("absent").StringValue(), "0");
}

using RemoteValues = RuntimeFixture;

// Keys are case-sensitive, so "Word" is absent, and an absent key gives nothing without a warning.
// RemoteInteger clamps to the range of int, also without a warning.
TEST_F(RemoteValues, AnAbsentOrUnfitValueGivesNothing) {
  EXPECT_EQ(RemoteFlag("word"), std::nullopt);
  ActivateRemoteConfig(R"({"word": "soon", "huge": 1e300, "low": -99999999999, "half": "2.75"})");
  EXPECT_EQ(RemoteText("Word"), std::nullopt);
  EXPECT_EQ(RemoteInteger("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(RemoteInteger("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(RemoteNumber("half"), 2.75F);
  EXPECT_THAT(_log.Warnings(), IsEmpty());

  // These three values are present but unfit, and each adds a warning. RemoteNumber refuses 1e300,
  // which is beyond a float, where RemoteInteger clamped it.
  EXPECT_EQ(RemoteFlag("word"), std::nullopt);
  EXPECT_EQ(RemoteInteger("word"), std::nullopt);
  EXPECT_EQ(RemoteNumber("huge"), std::nullopt);
  EXPECT_EQ(_log.Warnings().size(), 3U);
}

TEST_F(RemoteValues, JsonComesAsItIsOrAsTextAndAFailureLeavesTheDefault) {
  ActivateRemoteConfig(R"({"plain": {"n": 1}, "text": "{\"n\": 2}", "empty": "", "cut": "{\"n\"", "odd": {"n": []}})");
  const auto read = [](const char* key) {
    int n = -1;
    // The assignment comes after at() and get() have succeeded, so n keeps its -1 if either
    // throws, as for "odd", whose "n" is an array. ReadRemoteJson catches that and logs an error
    // naming the key; empty text leaves the default without an error.
    ReadRemoteJson(key, [&](const Json& value) { n = value.at("n").get<int>(); });
    return n;
  };
  EXPECT_THAT((std::vector{read("plain"), read("text"), read("empty"), read("cut"), read("odd")}),
              ElementsAre(1, 2, -1, -1, -1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"cut\""), HasSubstr("\"odd\"")));
}

class GameValues : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    ActivateRemoteConfig();
    Object::Create("Parser").Add<RemoteConfigGameValueParser>();
    Object::Create("Analytics").Add<EventsAnalytics>().Sending.Add([this](const EventsAnalytics::DataBuffer& event) {
      _sent.push_back(event.key);
    });
  }

  std::vector<std::string> _sent;
};

TEST_F(GameValues, PresentKeysAreCopiedAndSoundDefaultsApplyOnce) {
  ActivateRemoteConfig(R"({"mechanic_autocomplete": 40.6, "rateus_reward": 5, "nointernet_enable": false,
    "popup_motivation_title": "Well done", "progress_bar_enable": true, "map_enabled": true,
    "sound_enabled_by_default": true, "vibration_enabled_by_default": false})");
  EXPECT_EQ(Preferences().GetInt("rateus_reward"), 5);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Preferences().GetInt("NoInternetEnable", -1), 0);

  ActivateRemoteConfig(R"({"sound_enabled_by_default": false, "vibration_enabled_by_default": true})");
  // A key missing from the second document has two outcomes: "NoInternetEnable" goes back to 1,
  // while "mechanic_autocomplete" keeps the 41 rounded from 40.6.
  EXPECT_EQ(Preferences().GetInt("NoInternetEnable"), 1);
  EXPECT_EQ(Preferences().GetInt("mechanic_autocomplete"), 41);
  EXPECT_EQ(Saves::PopupMotivationTitle().Value(), "Well done");
  EXPECT_TRUE(Saves::ProgressBarEnable().Value());
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
  // One remote key sets both sound and music. The second document reverses both defaults, yet the
  // values from the first one stand.
  EXPECT_EQ(Saves::SoundSetting().Value(), 1);
  EXPECT_EQ(Saves::MusicSetting().Value(), 1);
  EXPECT_EQ(Saves::VibrationSetting().Value(), 0);
}

TEST_F(GameValues, EachDayMarkerIsSentOnce) {
  const auto sentOnDay = [this](int day) {
    _clock->SetDate({2025, 4, 1 + day});
    // Clearing before Relaunch keeps the events of the launch itself and drops those of the day
    // before.
    _sent.clear();
    Relaunch();
    ActivateRemoteConfig();
    return _sent;
  };
  EXPECT_THAT(sentOnDay(0), IsEmpty());
  EXPECT_THAT(sentOnDay(4), IsEmpty());
  EXPECT_THAT(sentOnDay(5), ElementsAre("session_start_day5"));
  // A marker is due once its day has been reached, not just on the day: the launch on day 9 sends
  // the one for day 7, and day 10 has none left to send.
  EXPECT_THAT(sentOnDay(9), ElementsAre("session_start_day7"));
  EXPECT_THAT(sentOnDay(10), IsEmpty());
}

}  // namespace
}  // namespace test
