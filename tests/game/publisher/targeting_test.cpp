/*
 * Tests how remote values are chosen for a player: by conditions on device, player and past
 * events, and by experiments that assign variants. Helper functions build the JSON documents,
 * LaunchOn serves one to a complete launch, and the tests then read the values through
 * RemoteInteger. Picks and skips are stored between launches, so tests with several launches
 * depend on their order. Segments, event conditions and the weighted draw are also tested
 * directly, without a document.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/preference_store.h"
#include "game/publisher/game/remote_values.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/lumetra/lumetra.h"
#include "game/publisher/quillon/varion/experiments.h"
#include "publisher_fixture.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

// The values come as JSON text so that a case can pass null, an empty list, numbers or strings
// alike.
Json Segment(const std::string& type, const std::string& option, const std::string& condition, const char* values) {
  return {{"id", 1}, {"type", type}, {"value", Json::parse(values)}, {"option", option}, {"condition", condition}};
}

// The condition fits players in one country. Its id is also the value that ValuesFor attaches to
// it, so a result names the condition that won.
Json ConditionJson(int id, int priority, const std::string& country) {
  return {{"id", id},
          {"name", nullptr},
          {"priority", priority},
          {"segments", Json::array({Segment("string", "geo_country", "=", ("[\"" + country + "\"]").c_str())})},
          {"performed_events", Json::array()}};
}

Json ValuesFor(const std::vector<int>& conditionIds) {
  Json values = Json::array();
  for (const int id : conditionIds) values.push_back({{"condition_id", std::to_string(id)}, {"value", id}});
  return values;
}

/// Gives `key` the variant's id as its value.
Json Variant(int id, const std::string& key, const Json& percentage = nullptr) {
  // A null percentage means that the variant has no weight of its own and takes part in sharing
  // out the rest.
  const Json change = {{"key", key}, {"value", id}, {"use_default_value", false}};
  return {{"id", id}, {"name", "v"}, {"percentage", percentage}, {"parameters", Json::array({change})}};
}

Json ExperimentJson(int id, const std::vector<Json>& variants, const Json& changes = Json::object()) {
  Json experiment = {{"id", id},
                     {"name", "e"},
                     {"description", ""},
                     {"status", "running"},
                     {"new_users_only", false},
                     {"percentage", 100},
                     {"variants", variants},
                     {"segments", Json::array()},
                     {"performed_events", Json::array()}};
  // Top-level keys in `changes` replace the defaults above, so a test names just what differs,
  // such as {"percentage", 0}.
  experiment.update(changes);
  return experiment;
}

class Targeting : public PublisherFixture {
 protected:
  void LaunchOn(const Json& document) {
    // The document has to be in place before Launch, which fetches it on the way to "Game". A
    // later call replaces it for the next launch.
    _peer.On(kConfigPath, {.body = document.dump()});
    _clock->Advance(3700);
    Launch();
    Play(0.6F);
  }
  /// The keys "a" and "b" are 0 by default.
  void LaunchWith(const std::vector<Json>& experiments) {
    LaunchOn(DocumentJson({ParameterJson("a", 0), ParameterJson("b", 0)}, {}, experiments));
  }
};

TEST_F(Targeting, TheFittingConditionOfHighestPriorityWins) {
  LaunchOn(DocumentJson(
      {ParameterJson("highest", 0, ValuesFor({1, 2, 3})), ParameterJson("unfit", 0, ValuesFor({2})),
       ParameterJson("tied", 0, ValuesFor({4, 1}))},
      {ConditionJson(1, 1, "fr"), ConditionJson(2, 5, "de"), ConditionJson(3, 3, "fr"), ConditionJson(4, 1, "fr")}));
  // Condition 2 has the highest priority, 5, but asks for "de" while the peer locates the player
  // in FR. Of the two that fit, 3 beats 1 by priority 3 to 1.
  EXPECT_EQ(RemoteInteger("highest"), 3);
  EXPECT_EQ(RemoteInteger("unfit"), 0);
  // Conditions 1 and 4 both fit with priority 1. Condition 1 wins although the parameter lists 4
  // first, so the order of a parameter's own values doesn't settle a tie.
  EXPECT_EQ(RemoteInteger("tied"), 1);
}

TEST_F(Targeting, SegmentsTestTheDeviceAndThePlayer) {
  // This answer leaves out the city, yet "geo_city" counts as set below, while a "!=" test on it
  // doesn't fit.
  _peer.On(kGeoPath, {.body = R"({"countryCode": "FR"})"});
  Launch();
  Lumetra::SetUserProperty("device_type", "kiosk");
  Lumetra::SetUserProperty("build", "v2.5-beta");
  Lumetra::SetUserProperty("houses", 5);
  Lumetra::SetUserProperty("paid", true);
  const auto fits = [](const Json& segment) {
    return SegmentChecker(segment).IsFit(Quillon::DeviceProps(), Quillon::UserProps());
  };

  // Text is compared without regard to case, and one match in a list is enough: 5 houses fit "<"
  // with [10, 2] because of the 10. Versions are compared part by part as numbers, so 1.10.0 is
  // above 1.2. "v2.5-beta" equals "2.5.0", and "kiosk", with no number in it, equals "0".
  for (const Json& segment : {
           Segment("string", "geo_city", "set", "null"),
           Segment("string", "unknown", "not_set", "null"),
           Segment("string", "device_type", "=", R"(["kiosk"])"),
           Segment("string", "device_country", "=", R"(["US", "gb"])"),
           Segment("string", "device_vendor", "contains", R"(["CORN"])"),
           Segment("string", "device_vendor", "not_contains", R"(["oak"])"),
           Segment("string", "paid", "=", R"(["true"])"),
           Segment("version", "app_version", ">=", "[1.2]"),
           Segment("version", "build", "=", R"(["9", "2.5.0"])"),
           Segment("version", "device_type", "=", R"(["0"])"),
           Segment("numeric", "houses", "<", "[10, 2]"),
           Segment("numeric", "houses", "=", "[1, 5.0]"),
           Segment("numeric", "session_number", "<=", "[1]"),
       }) {
    EXPECT_TRUE(fits(segment)) << segment;
  }
  // A "!=" needs the value to differ from the whole list, so "Android" rules it out despite the
  // "x". An empty list, an empty condition, an unknown segment type and a numeric test on text
  // don't fit, whatever the comparison.
  for (const Json& segment : {
           Segment("string", "geo_city", "!=", R"(["Lyon"])"),
           Segment("string", "unknown", "set", "null"),
           Segment("string", "os", "!=", "[]"),
           Segment("string", "os", "", R"(["android"])"),
           Segment("string", "os", "!=", R"(["x", "Android"])"),
           Segment("colour", "os", "=", R"(["android"])"),
           Segment("version", "app_version", "<", R"(["1.9.9"])"),
           Segment("numeric", "houses", ">", "[5]"),
           Segment("numeric", "os", "!=", "[1]"),
       }) {
    EXPECT_FALSE(fits(segment)) << segment;
  }
  // A version part too large for its integer type throws out of IsFit instead of counting as
  // unfit.
  EXPECT_THROW(fits(Segment("version", "app_version", "<", R"(["1.99999999999"])")), std::out_of_range);
  EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString("v2.5.-7"), "2.5.0");
}

// The condition compares with a count of 2. An event never tracked isn't treated as a count of 0,
// so "<" fails until the first TrackEvent; the second one makes "=" fit.
TEST_F(Targeting, AnEventThatWasNeverTrackedOnlyFitsNotSet) {
  Launch();
  const auto fits = [](const char* condition) {
    return PerformedEventChecker(Json{{"id", 1}, {"name", "dig"}, {"count", 2}, {"condition", condition}})
        .IsFit(Quillon::UserProps());
  };
  EXPECT_TRUE(fits("not_set"));
  EXPECT_FALSE(fits("<"));
  Lumetra::TrackEvent("dig", nullptr);
  EXPECT_FALSE(fits("not_set"));
  EXPECT_TRUE(fits("<"));
  Lumetra::TrackEvent("dig", nullptr);
  EXPECT_TRUE(fits("="));
}

TEST_F(Targeting, PicksAreReportedOnceAndFollowTheExperimentsStatus) {
  const Json first = ExperimentJson(7, {Variant(71, "a")}, {{"new_users_only", true}});
  LaunchWith({first, ExperimentJson(3, {Variant(31, "b")})});
  EXPECT_EQ(_peer.Requests(kPicksPath).at(0).body,
            R"({"idfa":"ad-id","idfv":"device-id","idfm":")" + Stored("DP_IDS/IDFM") +
                R"(","variants":[{"experiment_id":7,"variant_id":71},{"experiment_id":3,"variant_id":31}]})");
  EXPECT_EQ(Stored("VARION/SV"), R"({"7":71,"3":31})");
  EXPECT_EQ(engine::Device().Preferences().GetInt("@QUILLON_SDK/VARION/INFL"), 1);
  EXPECT_EQ(RemoteInteger("b"), 31);

  for (const auto& [status, value] : {std::pair("collecting", 71), {"skipped", 0}, {"running", 71}}) {
    // Experiment 7 now gives the full weight to variant 70, but the stored pick of 71 holds.
    // "skipped" suspends it without erasing it, since "running" brings 71 back. Experiment 4 wants
    // new users, which this player no longer is, so "b" stays at 0.
    LaunchWith({ExperimentJson(7, {Variant(70, "a", 100), Variant(71, "a")}, {{"status", status}}),
                ExperimentJson(4, {Variant(41, "b")}, {{"new_users_only", true}})});
    EXPECT_EQ(RemoteInteger("a"), value) << status;
    EXPECT_EQ(RemoteInteger("b"), 0);
  }
  EXPECT_EQ(_peer.Requests(kPicksPath).size(), 1U);
}

TEST_F(Targeting, ARefusedPickHoldsForThisLaunchOnly) {
  _peer.On(kPicksPath, {.status = 500});
  LaunchWith({ExperimentJson(7, {Variant(71, "a")})});
  // The value follows the pick even though the report was refused, but the pick isn't stored under
  // VARION/SV.
  EXPECT_EQ(RemoteInteger("a"), 71);
  EXPECT_EQ(Stored("VARION/SV"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("HTTP status 500"));
}

TEST_F(Targeting, ASkipIsForGoodButAClashIsTriedAgain) {
  const Json clashing = ExperimentJson(3, {Variant(31, "b")});
  // Experiment 1 is skipped by its percentage of 0. Experiment 2 takes "b" first, so experiment 3,
  // which changes the same key, is passed over, but VARION/SE records just the skip of 1.
  LaunchWith(
      {ExperimentJson(1, {Variant(11, "a")}, {{"percentage", 0}}), ExperimentJson(2, {Variant(21, "b")}), clashing});
  EXPECT_EQ(RemoteInteger("b"), 21);
  EXPECT_EQ(Stored("VARION/SE"), R"({"1":true})");

  // Experiment 1 now admits 100 percent but remains skipped. With experiment 2 gone, nothing else
  // claims "b" and experiment 3 gets it.
  LaunchWith({ExperimentJson(1, {Variant(11, "a")}), clashing});
  EXPECT_EQ(RemoteInteger("a"), 0);
  EXPECT_EQ(RemoteInteger("b"), 31);
}

TEST_F(Targeting, AVariantMayRestoreTheDefaultOverACondition) {
  Json variant = Variant(71, "a");
  variant["parameters"][0]["use_default_value"] = true;
  LaunchOn(DocumentJson({ParameterJson("a", 5, ValuesFor({1}))}, {ConditionJson(1, 1, "fr")},
                        {ExperimentJson(7, {variant})}));
  // The condition alone would give 1 and the variant's own value is 71, but use_default_value
  // brings back the parameter's default of 5.
  EXPECT_EQ(RemoteInteger("a"), 5);
}

TEST_F(Targeting, ABrokenExperimentLeavesTheValuesAsTheyStoodAndReportsNothing) {
  const Json good = ExperimentJson(1, {Variant(11, "a")});
  // The second number shows how far the launch got. The misspelt status stops it before the good
  // experiment applies, leaving 0. A missing variant list or a repeated experiment id leaves the
  // 11 already set.
  for (const auto& [broken, value] : {std::pair(ExperimentJson(2, {Variant(21, "b")}, {{"status", "Running"}}), 0),
                                      {ExperimentJson(2, {}), 11},
                                      {ExperimentJson(1, {Variant(12, "b")}), 11}}) {
    LaunchWith({good, broken});
    EXPECT_EQ(RemoteInteger("a"), value) << broken;
    EXPECT_EQ(TakeErrors().size(), 1U);
  }
  EXPECT_THAT(_peer.Requests(kPicksPath), IsEmpty());
}

TEST_F(Targeting, VariantsAreDrawnByWeightAndTheRestIsSharedOrGoesToTheLast) {
  const auto shares = [](const std::vector<Json>& variants) {
    const Experiment experiment(ExperimentJson(1, variants));
    std::vector<double> percent(variants.size());
    // Variant ids double as indices here. Each of the 10,000 draws adds 0.01, so the shares sum to
    // 100 percent; the tolerance of 2 points is about four standard deviations or more.
    for (int i = 0; i < 10'000; ++i) percent.at(ExperimentsResolver::ChooseVariant(experiment).Id) += 0.01;
    return percent;
  };
  // A weight of 0 counts like a missing one: 60 is taken, and the other two share the remaining 40
  // as 20 each. If both variants have a weight, as in the next check, the last one gets its 30
  // plus the unassigned 40.
  EXPECT_THAT(shares({Variant(0, "a"), Variant(1, "a", 60), Variant(2, "a", 0)}),
              Pointwise(DoubleNear(2), {20.0, 60.0, 20.0}));
  EXPECT_THAT(shares({Variant(0, "a", 30), Variant(1, "a", 30)}), Pointwise(DoubleNear(2), {30.0, 70.0}));
}

}  // namespace
}  // namespace test
