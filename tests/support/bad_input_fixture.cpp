/*
 * Launches the game on broken remote values, services and saves, and judges each launch by what it
 * logged. `Reach` keeps the values it sent, so that `ExpectDefaultInPlaceOf` can compare them with
 * the running config and the warnings. `End` holds the errors against the list of complaints and
 * empties the log, so ask `HasLogged` before it. `SaveMidGame` has to run once before
 * `RestoreMidGame`, which copies from the directory it sets aside.
 */
#include "support/bad_input_fixture.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/default_response.h"
#include "game/publisher/game/quillon_manager.h"

namespace test {

using namespace game;
using platform::Json;

namespace {

/// The errors that are about the input. Any other is a fault of the game's.
constexpr const char* kComplaints =
    "^The remote (city|level) structure leaves|No item is called|Wrong time format|finished plots is damaged|"
    "JSON|json.exception|Config cache is empty|is missing or unusable|Timeout was reached|HTTP status|too "
    "large|partial file|"
    // For a reminder without a day: the time and the language.
    "^20..-|^[a-z]+$|not find language";

/// Null when the default document lacks the key.
Json DefaultOf(const std::string& key) {
  const Json document = DefaultResponse::Read();
  for (const Json& parameter : document["remote_config"]["parameters"]) {
    if (parameter["key"] == key) return parameter["value"];
  }
  // This becomes a JSON null, which callers test with `is_null()`.
  return nullptr;
}

}  // namespace

void BadInputFixture::StartOver(const std::string& plotId) {
  End();
  Reinstall();
  if (plotId != AllPlotIds().front()) SkipTo(plotId);
}

testing::AssertionResult BadInputFixture::Reach(const Json& remote) {
  End();
  _remote = remote;
  Launch(platform::DumpJson(remote));
  return PlayUntil([this] { return _game->GetReport().launchMs > 0; });
}

void BadInputFixture::End() {
  // The game goes first, so that errors it logs while closing are judged too. A second call finds
  // an empty log and does nothing.
  _game.reset();
  for (const std::string& error : _log.Errors()) EXPECT_THAT(error, testing::ContainsRegex(kComplaints));
  _log.Clear();
}

// The key must be among the values last given to `Reach`, or `at` throws.
void BadInputFixture::ExpectDefaultInPlaceOf(const std::string& key) const {
  const VarionConfig& config = *QuillonManager::Instance()->VarionConfig();
  const Json usual = DefaultOf(key);
  EXPECT_TRUE(usual.is_null() ? !config.HasValue(key) : config.GetValue(key).Value() == usual) << key;
  // A key that has no default may be sent blank.
  const Json& sent = _remote.at(key);
  // With no default, a sent null or "" needs no warning, but a sent 7 does.
  const bool leftOut = usual.is_null() && (sent.is_null() || sent == "");
  EXPECT_TRUE(leftOut || HasLogged(key)) << key;
}

bool BadInputFixture::HasLogged(const std::string& key) const {
  // The quotes keep `interstitial_overlay` from matching a line about
  // `interstitial_overlay_title`.
  const std::string quoted = fmt::format("\"{}\"", key);
  return std::ranges::any_of(_log.Warnings(), [&](const std::string& line) { return line.find(quoted) != line.npos; });
}

std::vector<std::string> BadInputFixture::SaveMidGame() {
  StartOver();
  EXPECT_TRUE(Reach());
  EXPECT_TRUE(PlayUntil([this] { return _game->GetBot().ChoreName().find("ROOF_PAINT") != std::string::npos; }));
  std::vector<std::string> keys = Preferences().Keys();
  // Only absent keys are added, so none is listed twice.
  for (const std::string& key : OccasionalStoredKeys()) {
    if (!Preferences().HasKey(key)) keys.push_back(key);
  }
  // The launch ends before its directory changes hands. `_midGame` then owns the save, and later
  // launches get a fresh directory.
  End();
  _midGame = std::exchange(_dataDir, std::make_unique<TempDir>());
  return keys;
}

void BadInputFixture::RestoreMidGame() {
  End();
  Reinstall();
  // This copies the files directly inside the directory and throws if one already exists there.
  // The source stays as it was, so one save serves many restores.
  std::filesystem::copy(_midGame->Path(), _dataDir->Path());
}

void BadInputFixture::AnswerAllWith(HttpPeer& peer, const PeerReply& reply) {
  for (const char* path : {"/where", "/api/v1.0/config", "/collector/event", "/collector/user-property"}) {
    peer.On(path, reply);
  }
  _options.settings = {.remoteConfigUrl = peer.Url(), .collectorUrl = peer.Url(), .geolocationUrl = peer.Url("/where")};
}

std::vector<BadService> BadServices() {
  using enum PeerReply::Manner;
  constexpr std::size_t kMegabyte = 1 << 20;
  // Four MiB of text, which makes the last reply well-formed JSON that is merely huge and has a
  // list for `remote_config`.
  const std::string text(4 * kMegabyte, 'W');
  return {
      {"Hangs", {.manner = kHang}},
      {"Drips", {.manner = kDrip}},
      {"HangsUp", {.body = R"({"remote_config": {}})", .manner = kCloseEarly}},
      {"Fails", {.status = 503, .body = "<html>Back soon</html>"}},
      {"SendsNothing", {}},
      {"SendsGarbage", {.body = std::string(4 * kMegabyte, '\xFF')}},
      {"SendsTooMuch", {.body = std::string(20 * kMegabyte, ' ')}},
      {"SendsDeepNesting", {.body = std::string(4 * kMegabyte, '[')}},
      {"SendsAnotherRecord", {.body = fmt::format(R"({{"city": "{}", "remote_config": []}})", text)}},
  };
}

}  // namespace test
