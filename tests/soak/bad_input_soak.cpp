// One remote key, stored key or service gone wrong at a time. scripts/soak runs these; ctest does not.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/content_node.h"
#include "support/bad_input_fixture.h"

namespace test {
namespace {

using platform::ContentNode;
using platform::Json;

struct Piece {
  std::string kind;
  std::string steering;  ///< Empty for the usual one.
};

/// What a value tunes, where the second house may not have it.
std::optional<Piece> PieceTunedBy(const SpoiledValue& spoiled) {
  // Names with a slash are places inside a key's value, the others whole keys. A place must match
  // in full: one nested deeper is not found.
  static const std::map<std::string, Piece> pieces{
      {"bench_nails", {"bench"}},
      {"/bricksDefault", {"walls", "slide"}},
      {"/bricksTapAndHold", {"walls", "hold"}},
      {"/dogHouse", {"dog_house"}},
      {"/fence", {"fence"}},
      {"/fenceJoystick", {"fence", "joystick"}},
      {"/floorJoystick", {"floor", "joystick"}},
      {"/foundationJoystick", {"foundation", "joystick"}},
      {"/grass", {"lawn"}},
      {"/interior", {"interior"}},
      {"/sidewalkJoystick", {"sidewalk", "joystick"}},
      {"/windowsBoltsTight", {"window_bolts"}},
  };
  const auto found = pieces.find(spoiled.place.empty() ? spoiled.key : spoiled.place);
  return found != pieces.end() ? std::optional(found->second) : std::nullopt;
}

std::string FirstPlotWith(const Piece& piece) {
  for (const ContentNode& house : AllHouseFiles()) {
    for (const ContentNode& phase : house["phases"].Items()) {
      // A phase that names no steering reads as empty, which matches a piece with the usual one.
      if (phase["kind"].Text() == piece.kind && phase["steering"].Text("") == piece.steering) return house["id"].Text();
    }
  }
  // Fails loudly, since playing a house without the piece would never use the spoiled value.
  throw std::out_of_range(fmt::format("No house has the piece {} {}", piece.kind, piece.steering));
}

/// A key, and the sound values of its topic.
using KeyInTopic = std::pair<std::string, const Json*>;

std::vector<KeyInTopic> AllKeys() {
  std::vector<KeyInTopic> keys;
  for (const RemoteTopic& topic : RemoteTopics()) {
    // The pointers are followed when the tests run, so the topics must outlive this call.
    for (const auto& entry : topic.values.items()) keys.emplace_back(entry.key(), &topic.values);
  }
  return keys;
}

class RemoteKey : public BadInputFixture, public testing::WithParamInterface<KeyInTopic> {};

// Spoils one key in each of its ways and plays on with the rest of its topic sound. A refused
// value must leave the default in place; an accepted one must still let the plots be finished.
TEST_P(RemoteKey, Spoiled) {
  constexpr std::size_t kShownBytes = 200;
  const auto& [key, topic] = GetParam();
  // Set by the first refused value. A key with three refused and two accepted values has its plots
  // played three times, not five.
  bool playedDefault = false;
  for (const SpoiledValue& spoiled : SpoiledValues(key, topic->at(key))) {
    // Names the key, the place and the start of the spoiled part, cut short because a value can be
    // long.
    SCOPED_TRACE(
        fmt::format("{} at \"{}\": {}", key, spoiled.place,
                    platform::DumpJson(spoiled.value[Json::json_pointer(spoiled.place)]).substr(0, kShownBytes)));
    Json remote = *topic;
    remote[key] = spoiled.value;
    const std::optional<Piece> piece = PieceTunedBy(spoiled);
    // Without a known piece, the second plot serves.
    StartOver(piece ? FirstPlotWith(*piece) : kSecondPlot);
    ASSERT_TRUE(Reach(remote));
    const bool refused = IsRefused(spoiled);
    if (refused) ExpectDefaultInPlaceOf(key);
    // All refused values leave the same configuration.
    if (!refused || !std::exchange(playedDefault, true)) EXPECT_TRUE(FinishPlots());
    End();
  }
}

// The key becomes the test's name, so it must be unique across topics and hold only letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(BadInput, RemoteKey, testing::ValuesIn(AllKeys()),
                         [](const auto& row) { return row.param.first; });

class StoredKeys : public BadInputFixture, public testing::WithParamInterface<Damage> {};

TEST_P(StoredKeys, AllAtOnce) {
  const std::vector<std::string> keys = SaveMidGame();
  for (const bool midGame : {false, true}) {
    midGame ? RestoreMidGame() : Reinstall();
    // The damage goes in after the save is set up, which would otherwise replace it, and before
    // Reach() so that the start meets it.
    DamageSave(_dataDir->Path(), keys, GetParam());
    ASSERT_TRUE(Reach());
    EXPECT_TRUE(FinishPlots()) << (midGame ? "In mid-game" : "On a new install");
    End();
  }
}

TEST_P(StoredKeys, OneAtATime) {
  // The save is made once, before the first round, and each round restores it, so damage to one
  // key does not carry over to the next.
  for (const std::string& key : SaveMidGame()) {
    SCOPED_TRACE(key);
    Reinstall();
    DamageSave(_dataDir->Path(), {key}, GetParam());
    // On a new install only the start is checked, and a failure here still lets the mid-game half
    // run. The plots are played from mid-game alone.
    EXPECT_TRUE(Reach()) << "On a new install";
    RestoreMidGame();
    DamageSave(_dataDir->Path(), {key}, GetParam());
    ASSERT_TRUE(Reach());
    EXPECT_TRUE(FinishPlots());
    End();
  }
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredKeys, testing::ValuesIn(Damages()),
                         [](const auto& row) { return row.param.name; });

class Services : public BadInputFixture, public testing::WithParamInterface<BadService> {};

TEST_P(Services, AllGoneWrong) {
  HttpPeer peer;
  // The bad replies must be ready before Reach(), so that the very first request gets one.
  AnswerAllWith(peer, GetParam().reply);
  ASSERT_TRUE(Reach());
  EXPECT_TRUE(FinishPlots());
  // Exactly one request: a bad answer must not set off a retry, even over all the plots played.
  EXPECT_EQ(peer.Requests("/api/v1.0/config").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(BadInput, Services, testing::ValuesIn(BadServices()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace test
