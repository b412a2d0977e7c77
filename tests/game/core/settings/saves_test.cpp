/*
 * Drives the typed wrappers over the device preferences, the save files and the building progress,
 * and compares what they return with the raw stored text. A wrapper reads its key once and then
 * answers from its own copy, so many cases relaunch the runtime to see what was really stored.
 * Preferences and files outlive a relaunch, while cached values and scene objects do not.
 */
#include "game/core/settings/saves.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/progress_building.h"
#include "game/core/settings/serializer.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_service.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::Optional;

using SavesTest = RuntimeFixture;

TEST_F(SavesTest, AFreshInstallStoresTheDefaults) {
  EXPECT_EQ(Saves::TypeControllerWall().Value(), -1);
  EXPECT_EQ(Preferences().GetInt("InternetReachabilityState"), -1);
  // The fallback 7 differs from the default 0, so reading 0 proves that the key was written and is
  // not just missing. The fallback "absent" below works the same way.
  EXPECT_EQ(Preferences().GetInt("AttWindowViewed", 7), 0);
  EXPECT_EQ(Preferences().GetString("CurrentLandID", "absent"), "");
}

TEST_F(SavesTest, WrappersOfOneKeyAgreeOnlyAfterARelaunch) {
  Saves::CurrentLevel().Add(3);
  Saves::CurrentPhase().SetValue("WALL_1");
  // CurrentLevel and NextStageToBuild share a key but hold separate copies. The 3 added through
  // one stays unseen by the other until a relaunch makes both read the store again.
  EXPECT_EQ(Saves::NextStageToBuild().Value(), 0);
  Relaunch();
  EXPECT_EQ(Saves::NextStageToBuild().Value(), 3);
  EXPECT_EQ(Saves::CurrentPhase().Value(), "WALL_1");
}

TEST_F(SavesTest, OnlyAFloatKeepsQuietAboutAnUnchangedValue) {
  PrefsInt whole("whole");
  PrefsFloat fraction("fraction");
  std::vector<float> heard;
  whole.OnChanged.Add([&](int value) { heard.push_back(static_cast<float>(value)); });
  fraction.OnChanged.Add([&](float value) { heard.push_back(value); });
  for (int i = 0; i < 2; ++i) {
    whole.SetValue(4);
    fraction.SetValue(0.5F);
  }
  // The second round sets the same 4 and 0.5. The integer announces it again, the float does not,
  // hence 4, 0.5, 4.
  EXPECT_THAT(heard, ElementsAre(4, 0.5F, 4));
}

TEST_F(SavesTest, TheStoredFormsSurviveARelaunch) {
  Preferences().SetInt("flag", 5);
  EXPECT_TRUE(PrefsBool("flag").Value());
  PrefsIntArray("list").SetValue({1, 2});
  PrefsIntArray("empty").SetValue({});
  PrefsDouble("precise", 0.1).Add(0.2);
  Relaunch();
  // A flag stored as 5 counts as true and is brought to 1 in the store.
  EXPECT_EQ(Preferences().GetInt("flag"), 1);
  EXPECT_EQ(Preferences().GetString("list"), R"({"Array":[1,2]})");
  EXPECT_EQ(Preferences().GetString("empty"), R"({"Array":[]})");
  EXPECT_THAT(PrefsIntArray("list").Value(), ElementsAre(1, 2));
  // The comparison is exact: 0.1 + 0.2 is not quite 0.3 in binary, so a text form with too few
  // digits would fail here.
  EXPECT_EQ(PrefsDouble("precise").Value(), 0.1 + 0.2);
}

TEST_F(SavesTest, DamagedTextReadsAsNothingAndIsLeftAlone) {
  for (const char* text : {"12 monkeys", "{}", R"({"Array":null})", R"({"Array":["a"]})", "[1]"}) {
    Preferences().SetString("key", text);
    // The fallback 9 serves a missing key only. Text that is present but unreadable gives 0, and
    // "12 monkeys" is not cut down to 12.
    EXPECT_EQ(PrefsDouble("key", 9).Value(), 0) << text;
    EXPECT_TRUE(PrefsIntArray("key").Value().empty()) << text;
    EXPECT_EQ(Preferences().GetString("key"), text);
  }
}

TEST_F(SavesTest, TheCohortDayCountsCalendarDaysFromTheOneFirstStart) {
  _clock->SetDate({.year = 2024, .month = 12, .day = 31, .hour = 23});
  EXPECT_TRUE(Saves::IsFirstApplicationStart());
  EXPECT_EQ(Saves::CohortDay(), 0);
  // Just two hours pass, but midnight lies between them, so the day is 1. The reset in between
  // must not make this look like a first start.
  _clock->SetDate({.year = 2025, .month = 1, .day = 1, .hour = 1});
  Saves::DeleteAll();
  Relaunch();
  EXPECT_FALSE(Saves::IsFirstApplicationStart());
  EXPECT_EQ(Saves::CohortDay(), 1);
}

TEST_F(SavesTest, TheResetKeepsCoinsAndLifetimeCountersAndLeavesTheCaches) {
  Object::Create("Bus").Add<EventManager>();
  Preferences().SetInt(stored::kCurrencyBalance, 120);
  Object::Create("Coins").Add<CurrencyService>();
  Preferences().SetInt(stored::kMetaCoinsRewardNotEnough, 50);
  Preferences().SetInt(stored::kSessionCounter, 6);
  Preferences().SetString(stored::kCompletedCitiesList, "Garden");
  Preferences().SetInt("LAND_1WALL_0", 1);
  Saves::CurrentLevelTotal().SetValue(9);
  Saves::TutorComplete().SetValue(1);
  Serializer::Save("LandDataSave", 1);

  Saves::DeleteAll();
  // The reset clears the store, not the wrappers' copies, so the old 1 is still read here and
  // turns to 0 after the relaunch.
  EXPECT_EQ(Saves::TutorComplete().Value(), 1);
  EXPECT_FALSE(Serializer::IsFileExist("LandDataSave"));

  Relaunch();
  EXPECT_EQ(Preferences().GetInt(stored::kCurrencyBalance), 120);
  EXPECT_EQ(Preferences().GetInt(stored::kMetaCoinsRewardNotEnough), 50);
  EXPECT_EQ(Preferences().GetInt(stored::kSessionCounter), 6);
  EXPECT_EQ(Preferences().GetString(stored::kCompletedCitiesList), "Garden");
  EXPECT_TRUE(Preferences().HasKey(stored::kRateUsUsed));
  EXPECT_FALSE(Preferences().HasKey("LAND_1WALL_0"));
  EXPECT_EQ(Saves::CurrentLevelTotal().Value(), 9);
  EXPECT_EQ(Saves::TutorComplete().Value(), 0);
}

TEST_F(SavesTest, ASaveFileGivesBackOnlyWhatWasPutIn) {
  EXPECT_FALSE(Serializer::Load<int>("Score"));
  Serializer::Save("Score", 2.5);
  Serializer::Save("Score", 42);
  EXPECT_THAT(Serializer::Load<int>("Score"), Optional(42));
  // A file written as an integer is refused as a float, although 42 would convert without loss.
  EXPECT_FALSE(Serializer::Load<float>("Score"));
  EXPECT_THROW(Serializer::Save("../Score", 1), platform::FileError);
  Serializer::Delete("Score");
  // Deleting a file that is already gone is allowed.
  Serializer::Delete("Score");
  EXPECT_FALSE(Serializer::IsFileExist("Score"));
}

TEST_F(SavesTest, ASaveFileHoldsTextsAndListsAndReadsAsNothingOnceDamaged) {
  using Rooms = std::map<std::string, std::vector<std::string>>;
  const Rooms rooms{{"Hall", {}}, {"Lounge", {"Sofa", "Lamp"}}};
  Serializer::Save("Rooms", rooms);
  Relaunch();
  EXPECT_THAT(Serializer::Load<Rooms>("Rooms"), Optional(rooms));

  const std::string whole = Device().Files().Read("Rooms.dat");
  // Half a file, well-formed text of the wrong shape and an empty file must all load as nothing
  // instead of throwing.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("[]"), std::string()}) {
    Device().Files().Write("Rooms.dat", damaged);
    EXPECT_FALSE(Serializer::Load<Rooms>("Rooms")) << damaged;
  }
}

TEST_F(SavesTest, BuildingProgressIsKeptPerPlotUnlessItIsFaked) {
  EXPECT_FALSE(ProgressBuilding::GetData());
  ProgressBuilding::Save({9});
  ProgressBuilding::Save({3, 1});
  EXPECT_EQ(Preferences().GetString("KEY_BUILDING"), R"({"levelsDataBuild":[{"collectBricks":[3,1]}]})");
  Relaunch();
  EXPECT_THAT(ProgressBuilding::GetData(), Optional(ElementsAre(3, 1)));
  Saves::CurrentLevel().SetValue(1);
  EXPECT_FALSE(ProgressBuilding::GetData());

  Object::Create("Config").Add<GameConfig>()._fakeProgressSave = {7, 2};
  ProgressBuilding::Save({5});
  // The two faked numbers come back filled up to five entries with 7. While they are set, Save
  // leaves the store untouched, so no 5 turns up in it.
  EXPECT_THAT(ProgressBuilding::GetData(), Optional(ElementsAre(7, 2, 7, 7, 7)));
  EXPECT_EQ(Preferences().GetString("KEY_BUILDING").find('5'), std::string::npos);
}

}  // namespace
}  // namespace test
