/*
 * Reads the command line into one structure, then plays either a single game in this process or a
 * trial of killed child processes, and turns the outcome into the exit code. Both ways share the
 * preparation: a data folder, a lock on it, and the optional settings and remote documents. The
 * process succeeds only if the play or trial reports no fault. Bad usage has an exit code of its
 * own.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/files.h"
#include "platform/temp_dir.h"
#include "playtest/kill_trial.h"
#include "playtest/playthrough.h"

namespace {

// Keeps a mistyped command line apart from EXIT_FAILURE, which stands for a failed play or an
// exception.
constexpr int kBadUsageExitCode = 2;

// The parser writes into these fields by reference, so the object must outlive the parsing, and an
// option that is not given leaves the default seen here.
struct CommandLine {
  playtest::PlaythroughOptions options;
  std::string settingsFile;
  std::string remoteFile;
  std::string reportFile;
  int plots = 1;
  double leadInSeconds = 0;
  double monkeySeconds = 0;
  // Zero selects the ordinary play. The option itself takes only positive numbers, so zero can't
  // be typed.
  int kills = 0;
};

void Describe(CLI::App& parser, CommandLine& line) {
  parser.add_option("--data-dir", line.options.dataDir, "The saved game to resume; a temporary one by default")
      ->type_name("DIR");
  parser.add_option("--settings", line.settingsFile, "Addresses and keys of the online services")
      ->check(CLI::ExistingFile);
  parser.add_option("--remote", line.remoteFile, "A flat JSON object of remote keys to lay over the default document")
      ->check(CLI::ExistingFile);
  parser.add_option("--plots", line.plots, "How many more plots to finish")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  parser.add_option("--seed", line.options.seed, "Decides all chance, the bot's included")->capture_default_str();
  parser.add_option("--monkey", line.monkeySeconds, "First tap and drag at random for this many game seconds")
      ->check(CLI::NonNegativeNumber);
  parser
      .add_option("--lead-in", line.leadInSeconds, "Before anything else, let the bot play for this many game seconds")
      ->check(CLI::NonNegativeNumber);
  // The options excluded here are looked up by name, so they must have been added to the parser
  // before this call.
  parser.add_option("--kills", line.kills, "Play a new game, kill it this often and audit the saved game each time")
      ->check(CLI::PositiveNumber)
      ->excludes("--data-dir", "--monkey", "--lead-in");
  const auto setSize = [&line](const std::string& text) {
    const auto size = platform::WindowSize::Parse(text);
    // The parser's validation error is a kind of ParseError, so a bad size ends in the bad usage
    // exit code like any other mistake.
    if (!size) throw CLI::ValidationError("--size", "must be a size such as 540x960");
    line.options.size = *size;
  };
  parser.add_option_function<std::string>("--size", setSize, "The screen's size")->type_name("WxH");
  parser.add_option("--screenshots", line.options.screenshots, "Where to write pictures of every step")
      ->type_name("DIR");
  parser.add_option("--draw-every", line.options.drawInterval, "Draw and time one frame in this many")
      ->check(CLI::PositiveNumber);
  parser
      .add_option("--count-blocks", line.options.blockCounts,
                  "Write what each timed frame and its bare twin give the rasteriser to shade, in blocks of 4x4 "
                  "pixels and in pixels")
      ->type_name("FILE")
      ->needs("--draw-every");
  // The callback runs only when the flag is given, so the timing otherwise keeps its default.
  parser.add_flag_callback(
      "--cpu-time", [&line] { line.options.timing = playtest::Stopwatch::Kind::kProcessorTime; },
      "Time all but the drawing in processor time, as suits a busy machine");
  parser.add_flag("--newcomer", line.options.newcomer,
                  "Before each move in a house keep the pointer up for 3 game seconds, and fail if nothing shows the "
                  "move then");
  parser.add_option("--report", line.reportFile, "Where to write the report, as JSON")->type_name("FILE");
  // These were added after --kills, so the exclusion is declared from their side. A name in this
  // list that was never added would make get_option throw.
  for (const char* option : {"--screenshots", "--draw-every", "--count-blocks", "--report", "--newcomer"})
    parser.get_option(option)->excludes("--kills");
}

// Faults go to the error stream and the summary to the output. A single fault makes the trial
// fail, however many kills went well.
bool PlayKilled(const CommandLine& line) {
  const playtest::KillTrialResult result = playtest::RunKillTrial(line.options, line.plots, line.kills);
  for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
  fmt::print("{} kills, {} of them in a frame with something to save, {} coins, {} faults\n", result.kills,
             result.killsMidFrame, result.coins, result.faults.size());
  return result.faults.empty();
}

bool Play(const CommandLine& line) {
  playtest::Playthrough game(line.options);
  // If the lead-in fails, the monkey and the plots are skipped and the diagnosis is printed next.
  bool finished = game.PlayFor(line.leadInSeconds);
  if (finished) {
    if (line.leadInSeconds > 0) fmt::print("The lead-in ended in {}\n", game.GetBot().ChoreName());
    game.RunMonkey(line.monkeySeconds);
    finished = game.FinishPlots(line.plots);
  }
  if (!finished) fmt::print(stderr, "{}\n", game.Diagnosis());

  const playtest::Report& report = game.GetReport();
  // Written after a failed play too, so the report is there to explain the failure.
  if (!line.reportFile.empty()) platform::WriteFile(line.reportFile, report.ToJson());
  fmt::print("{} plots and {} phases in {} game seconds, {} coins, {} errors\n", report.plots.size(),
             report.phases.size(), report.frames / engine::kFramesPerSecond, report.coins, report.errors.size());
  for (const std::string& chore : report.uncued) {
    fmt::print(stderr, "Nothing showed a newcomer the next move in {}\n", chore);
  }
  if (report.idleCueMaxS) fmt::print("A newcomer saw no cue for at most {:.2f} s\n", *report.idleCueMaxS);
  // Finishing the plots is not enough: an error in the report, or a chore that gave a newcomer no
  // cue, fails the play as well.
  return finished && report.errors.empty() && report.uncued.empty();
}

// Takes a copy, because it fills in the data folder, the settings and the remote document before
// handing the line on.
bool Run(CommandLine line) {
  // Declared ahead of the folder and the lock so that it is destroyed after them. It stays empty
  // when a data folder was given.
  std::optional<platform::TempDir> temporary;
  if (line.options.dataDir.empty()) line.options.dataDir = temporary.emplace().Path();
  const platform::DataFolder folder(line.options.dataDir);
  const platform::InstanceLock lock(folder);
  if (!line.settingsFile.empty()) line.options.settings = platform::Settings::Load(line.settingsFile);
  if (!line.remoteFile.empty()) line.options.remote = platform::ReadFile(line.remoteFile);
  return line.kills > 0 ? PlayKilled(line) : Play(line);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CommandLine line;
    CLI::App parser("Plays Quietcraft 3D with a bot that acts only through the pointer.", "quietcraft-playtest");
    Describe(parser, line);
    try {
      parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
      // A request for help also arrives as a ParseError, but exit() returns 0 for it. Any other
      // code it returns becomes 2.
      return parser.exit(outcome) == 0 ? EXIT_SUCCESS : kBadUsageExitCode;
    }
    return Run(line) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quietcraft-playtest: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
