/*
 * Parses the command line, runs the game and turns an escaping exception into a message and a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/command_line.h"
#include "app/stop_signals.h"

int main(int argc, char** argv) {
  try {
    const app::CommandLine commandLine = app::ParseCommandLine(argc, argv);
    if (commandLine.exitCode) return *commandLine.exitCode;
    // Comes before the application is built, so that a signal during start-up is noticed by the
    // first check in `Run`.
    app::CatchStopSignals();
    return app::Application(commandLine).Run();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quietcraft: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
