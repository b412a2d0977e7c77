#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/bad_values.h"
#include "support/http_peer.h"
#include "support/log_capture.h"
#include "support/playthrough_fixture.h"

namespace test {

/// The real game under attack. It may log errors about what it is given, and no others.
class BadInputFixture : public PlaythroughFixture {
 protected:
  static constexpr const char* kSecondPlot = "LAND_2";

  void TearDown() override { End(); }

  /// Ends the running launch, if any, and leaves a new saved game that has come as far as that plot.
  void StartOver(const std::string& plotId = kSecondPlot);
  /// Ends the running launch, if any, and launches with those remote values until the city is there.
  testing::AssertionResult Reach(const platform::Json& remote = platform::Json::object());
  void End();

  /// Expects that the running launch has logged the key and plays with its default.
  void ExpectDefaultInPlaceOf(const std::string& key) const;
  bool HasLogged(const std::string& key) const;

  /// Plays the second house up to its last work and keeps that saved game for `RestoreMidGame`. Gives its keys and
  /// those that it might have had.
  std::vector<std::string> SaveMidGame();
  void RestoreMidGame();

  /// Points every service at `peer`, which gives `reply` to all of them.
  void AnswerAllWith(HttpPeer& peer, const PeerReply& reply);

 private:
  LogCapture _log;
  platform::Json _remote;
  std::unique_ptr<TempDir> _midGame;
};

/// A service gone wrong.
struct BadService {
  std::string name;
  PeerReply reply;
};

std::vector<BadService> BadServices();

}  // namespace test
