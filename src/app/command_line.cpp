/*
 * Turns the arguments into a CommandLine, or into an exit code when the game is not to start.
 * Defaults from the environment are filled in first, and the parser then overwrites them in place.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/build_info.h"
#include "platform/files.h"

namespace app {
namespace {

/// The game's folder below an XDG base directory. A variable that is not an absolute path counts as unset.
std::string UserFolder(const char* variable, std::string_view defaultBelowHome) {
  const char* base = std::getenv(variable);
  if (base != nullptr && *base == '/') return fmt::format("{}/quietcraft", base);
  // With the variable unset and HOME at /home/me, the data folder is
  // /home/me/.local/share/quietcraft. Without HOME it lies below the working directory.
  const char* home = std::getenv("HOME");
  return fmt::format("{}/{}/quietcraft", home != nullptr ? home : ".", defaultBelowHome);
}

// The options write through references to `line`, which must therefore outlive the parse.
// `dataDir` must already be set, as its value is captured for the help text.
void Describe(CLI::App& parser, CommandLine& line) {
  parser.add_option("--data-dir", line.dataDir, "Where progress and the log are kept")
      ->type_name("DIR")
      ->capture_default_str();
  parser.add_option("--settings", line.settingsFile, "Addresses and keys of the online services, as JSON")
      ->type_name("FILE");
  const auto setSize = [&line](const std::string& text) {
    const std::optional<platform::WindowSize> size = platform::WindowSize::Parse(text);
    // A ValidationError is a ParseError, so a bad size ends in the same message and exit code as
    // any other mistake.
    if (!size) throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size such as 540x960", text));
    line.window.size = *size;
  };
  parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  parser.add_flag("--fullscreen", line.window.fullscreen, "Start in full screen; Alt+Enter switches");
  parser.set_version_flag("--version", fmt::format("Quietcraft 3D {}", platform::Version()));
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line{.dataDir = UserFolder("XDG_DATA_HOME", ".local/share")};
  const std::string usualSettings = UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
  if (platform::FileExists(usualSettings)) line.settingsFile = usualSettings;

  CLI::App parser("A calm 3D house-building game.", "quietcraft");
  Describe(parser, line);
  try {
    // Success is itself a kind of ParseError, so its handler has to come first, or asking for help
    // would count as bad usage.
    parser.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    line.exitCode = parser.exit(helpOrVersion);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "quietcraft: {} (try --help)\n", mistake.what());
    line.exitCode = kBadUsageExitCode;
  }
  return line;
}

}  // namespace app
