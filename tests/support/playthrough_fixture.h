#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content_node.h"
#include "playtest/playthrough.h"
#include "support/temp_dir.h"

namespace test {

/// The real game, played by the bot over a temporary data folder. The test fails if any launch logs an error.
class PlaythroughFixture : public testing::Test {
 protected:
  void TearDown() override { Quit(); }

  /// Ends the running launch, if any, and starts another. `remote` is a flat JSON object of remote keys, kept for
  /// later launches when it is left out.
  void Launch(const std::string& remote = {});
  void Quit();
  /// Before the first launch: leaves a saved game in which every plot before `plotId` is finished.
  void SkipTo(const std::string& plotId);
  /// Quits and throws the saved game away.
  void Reinstall();

  testing::AssertionResult FinishPlots(int count = 1);
  testing::AssertionResult PlayUntil(const std::function<bool()>& condition);
  /// Lets the bot play for that long.
  testing::AssertionResult PlayFor(double seconds);
  /// Presses the settings button as soon as it can be reached, and waits for the panel.
  testing::AssertionResult OpenSettings();

  /// Of the saved game, what a plot has stored: its flags and its looks.
  static std::map<std::string, std::string> StoredFor(const std::string& plotId);

  std::unique_ptr<TempDir> _dataDir = std::make_unique<TempDir>();
  playtest::PlaythroughOptions _options;
  std::unique_ptr<playtest::Playthrough> _game;

 private:
  testing::AssertionResult Outcome(bool wentOn) const;
};

/// The content file of every house, in play order.
std::vector<platform::ContentNode> AllHouseFiles();
/// The id of every plot, in play order.
std::vector<std::string> AllPlotIds();

}  // namespace test
