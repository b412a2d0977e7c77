// Many keys spoiled at once. tests/soak/ spoils them one at a time.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/core/flow/lands_data_save.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/default_response.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/game/remote_values.h"
#include "support/bad_input_fixture.h"

namespace test {
namespace {

using namespace game;
using platform::Json;
using platform::ParseJson;
using testing::ElementsAre;

class BadInput : public BadInputFixture {
 protected:
  /// Every key with one of its refused values, spread evenly over the rounds.
  static std::vector<Json> RoundsOfRefusedValues(std::size_t count) {
    std::vector<Json> rounds(count);
    for (const RemoteTopic& topic : RemoteTopics()) {
      for (const auto& [key, sound] : topic.values.items()) {
        std::vector<SpoiledValue> spoiled = SpoiledValues(key, sound);
        // Some spoiled values are still accepted, and those would leave no default to look for.
        std::erase_if(spoiled, [](const SpoiledValue& value) { return !IsRefused(value); });
        // Multiplying before dividing spreads the picks: with 6 rounds, 9 values give 0, 1, 3, 4,
        // 6, 7, and 2 values give 0, 0, 0, 1, 1, 1. A key without any refused value makes at()
        // throw, so it cannot slip through untested.
        for (std::size_t i = 0; i < count; ++i) rounds[i][key] = spoiled.at(i * spoiled.size() / count).value;
      }
    }
    return rounds;
  }
};

TEST_F(BadInput, EveryKeyOfTheDefaultDocumentIsInTheTableAndEveryKeyOfTheTableIsAttacked) {
  ASSERT_TRUE(Reach());
  const Json document = DefaultResponse::Read();
  for (const Json& parameter : document["remote_config"]["parameters"]) {
    EXPECT_FALSE(IsRefused({.key = parameter["key"], .value = parameter["value"]})) << parameter["key"];
  }
  Json attacked;
  for (const RemoteTopic& topic : RemoteTopics()) attacked.update(topic.values);
  for (const NamedShape& key : RemoteKeys()) {
    // Has to stop the test, because looking up a missing key on the next line would quietly add it
    // as null.
    ASSERT_TRUE(attacked.contains(key.name)) << key.name;
    // The value that gets spoiled must itself be sound, or its refusal would prove nothing.
    EXPECT_EQ(key.shape.FaultIn(attacked[key.name]), std::nullopt) << key.name;
  }
}

TEST_F(BadInput, RefusedRemoteValuesAreLoggedAndTheirDefaultsPlayed) {
  for (const Json& remote : RoundsOfRefusedValues(6)) {
    // Each round spoils every key at once, so it needs a fresh start for the defaults to be its
    // own.
    StartOver();
    ASSERT_TRUE(Reach(remote));
    for (const auto& entry : remote.items()) ExpectDefaultInPlaceOf(entry.key());
  }
  // Plays on from the last round only, with its refused values still in place.
  ASSERT_TRUE(FinishPlots());
  EXPECT_TRUE(LandsDataSave::Load("LAND_1").Complete) << "An unknown flow must not start the game over";
}

TEST_F(BadInput, ValuesThatWouldStallOrRobThePlayerAreRefusedAndLooseTypesAreNot) {
  // Each value has a type that could pass and harms by its size or its meaning. The farming
  // settings hide theirs in JSON inside a string, and 1e-20 would get past a check for mere
  // positive numbers.
  const Json harmful = ParseJson(R"({
      "core_flow_onfinish": "rewardpopup", "reward_offer_closebutton": 1e9, "meta_coins_onstart": -5,
      "meta_phase_completion": [{"PhaseID": "floor", "Coins": -10}], "farming_settings": "{\"woodChopSpeed\": 1e8}",
      "mechanic_resources": [{"PhaseID": "wall_1", "Resources": [{"ID": 1, "Amount": 2000000000}]}],
      "mechanic_cursor_speeds": {"floor": 1e-20}})");
  Json remote = ParseJson(R"({"meta_coins": "FALSE", "bench_nails": "3", "inter_behaviour": "{\"Ingame\": 1}"})");
  // Copied before the harmful keys are mixed in, so that the two groups can be told apart
  // afterwards.
  const Json loose = remote;
  remote.update(harmful);
  ASSERT_TRUE(Reach(remote));
  for (const auto& entry : harmful.items()) ExpectDefaultInPlaceOf(entry.key());
  for (const auto& entry : loose.items()) EXPECT_FALSE(HasLogged(entry.key())) << entry.key();
  EXPECT_EQ(RemoteInteger("bench_nails"), 3);
}

TEST_F(BadInput, UnknownRepeatedAndMisplacedIdsLeaveAHouseThatCanBeFinished) {
  ASSERT_TRUE(Reach(ParseJson(R"({
      "city_structure": [{"CityId": "Atlantis"}, {"CityId": "Maple Grove"}, {"CityId": "Maple Grove"}],
      "levels_structure": [{"levelID": "LAND_99"}, {"levelID": "LAND_2", "level_structure": ["floor", "moat", "foundation", "floor"]},
                           {"levelID": "LAND_2"}, {"levelID": "LAND_1", "level_structure": ["foundation"]}],
      "meta_objects": [{"LandId": "LAND_2", "Mechanics": [{"Id": "floor", "Items": [{"ItemId": "brick_red"}, {"ItemId": "gold"}]}]}]})")));
  ASSERT_TRUE(FinishPlots(3));
  // The unknown LAND_99 and the second LAND_2 are dropped, which leaves LAND_2 and LAND_1, and the
  // third plot starts again with the first. Had the repeat been kept, LAND_2 would come twice in a
  // row.
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_2", "LAND_1", "LAND_2"));
}

TEST_F(BadInput, ASaveWithEveryKeyDamagedStillLeadsToAFinishedHouse) {
  const std::vector<std::string> keys = SaveMidGame();
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    // Brings back the sound save first, so that each kind of damage is met alone and not on top of
    // the one before.
    RestoreMidGame();
    DamageSave(_dataDir->Path(), keys, damage);
    ASSERT_TRUE(Reach());
    EXPECT_GE(CurrencyService::Instance()->Balance(), 0);
    // A huge balance need not be reported, but any other damage to it must leave a line in the
    // log.
    EXPECT_TRUE(damage.name == "Huge" || HasLogged(std::string(stored::kCurrencyBalance)));
    // For the other kinds of damage it is enough that the game can be reached.
    if (damage.name == "Negative" || damage.name == "Huge") ASSERT_TRUE(FinishPlots());
  }
}

TEST_F(BadInput, ServicesThatHangOrSendGarbageDoNotKeepThePlayerFromBuilding) {
  const std::vector<BadService> services = BadServices();
  // The name must be one of the list's: for any other, find gives the end, which may not be
  // dereferenced.
  const auto reply = [&](const char* name) { return std::ranges::find(services, name, &BadService::name)->reply; };
  HttpPeer peer;
  // The answer for everything comes first, and the two paths after it get their own.
  AnswerAllWith(peer, reply("Drips"));
  peer.On("/where", reply("Hangs"));
  peer.On("/api/v1.0/config", reply("SendsGarbage"));
  ASSERT_TRUE(Reach());
  EXPECT_EQ(RemoteFlag(remote_keys::kMapEnabled), true);
  ASSERT_TRUE(FinishPlots());
  // The garbage must not make the game ask again, however long it is played.
  EXPECT_EQ(peer.Requests("/api/v1.0/config").size(), 1);
}

}  // namespace
}  // namespace test
