/*
 * Runs the built program as a child process and judges it by its exit code and its printed text. A
 * Program starts its child through a shell and gathers both output streams in one string, which
 * ReadUntil and Wait extend as they read. Reading blocks, so a test waits for a known text before
 * it acts on a running program.
 */
#include <array>
#include <csignal>
#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real program, with no display, no sound device and a home folder of its own.
class Program {
 public:
  // The shell prints its own process id and then becomes the launcher by exec, which keeps that
  // id, so signals reach the launched process and not a shell around it. The arguments stand
  // unquoted after HOME is exported, so a ~ in them means the test's folder.
  Program(const test::TempDir& home, const std::string& arguments, const std::string& videoDriver = "offscreen")
      : _pipe(popen(("echo $$; unset DISPLAY XDG_DATA_HOME XDG_CONFIG_HOME; export HOME='" + home.Path() +
                     "' ALSOFT_DRIVERS=null SDL_VIDEODRIVER=" + videoDriver +
                     "; exec " QUIETCRAFT_PROGRAM_LAUNCHER " '" QUIETCRAFT_PROGRAM "' " + arguments + " 2>&1")
                        .c_str(),
                    "r")) {
    ReadUntil("\n");
    _pid = std::stoi(_output);
    _output.clear();
  }

  ~Program() {
    // After Wait the pipe is null, so a finished child is neither signalled nor closed a second
    // time.
    if (_pipe != nullptr) Stop(SIGKILL);
  }

  /// False if the program ends first.
  bool ReadUntil(const std::string& text) {
    // Searches the whole output so far, so a text that came in two reads is still found.
    while (_output.find(text) == std::string::npos) {
      if (!ReadLine()) return false;
    }
    return true;
  }

  /// The exit code; -1 for a death by signal.
  int Wait() {
    // Reads to the end before closing: a child that writes to a closed pipe would die of SIGPIPE,
    // and its last words would be lost.
    while (ReadLine()) {
    }
    const int status = pclose(_pipe);
    _pipe = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Stop(int signal) {
    kill(_pid, signal);
    return Wait();
  }

  const std::string& Output() const { return _output; }

 private:
  bool ReadLine() {
    std::array<char, 1024> line{};
    if (std::fgets(line.data(), line.size(), _pipe) == nullptr) return false;
    _output += line.data();
    return true;
  }

  std::FILE* _pipe;
  int _pid = 0;
  std::string _output;
};

TEST(ProgramTest, SaysInOneLineWhyItDoesNotStart) {
  const test::TempDir home;
  platform::WriteFile(home.PathOf("bad.json"), R"({"token": 5})");
  const struct {
    const char* arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {"--version", 0, "Quietcraft 3D 1."},
      {"--colour", 2, "--colour"},
      {"--size 540", 2, "--size"},
      {"--size 540x0", 2, "--size"},
      {"--size 540x960px", 2, "--size"},
      {"--settings ~/bad.json", 1, "bad.json: token: must be a text"},
      {"--settings ~/none.json", 1, "none.json: No such file"},
      {"--data-dir ~/bad.json", 1, "bad.json: cannot be the data folder"},
  };
  for (const auto& [arguments, exitCode, says] : cases) {
    SCOPED_TRACE(arguments);
    Program program(home, arguments);
    EXPECT_EQ(program.Wait(), exitCode);
    EXPECT_THAT(program.Output(), HasSubstr(says));
    // The first line break must be the last character. Empty output would pass here, as both sides
    // wrap to npos, but it fails the check above.
    EXPECT_EQ(program.Output().find('\n'), program.Output().size() - 1);
  }
}

TEST(ProgramTest, SaysSoWhenThereIsNoGles3) {
  const test::TempDir home;
  Program program(home, "", "dummy");
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Output(), HasSubstr("OpenGL ES 3"));
}

TEST(ProgramTest, HoldsItsDataFolderUntilASignalEndsItCleanly) {
  const test::TempDir home;
  for (const int signal : {SIGINT, SIGTERM}) {
    Program first(home, "--size 90x160");
    // Until this line appears the first program may not hold the folder yet, and the second could
    // win it.
    ASSERT_TRUE(first.ReadUntil("data in " + home.PathOf(".local/share/quietcraft"))) << first.Output();

    Program second(home, "");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));

    // Exit code 0 shows that the program handled the signal; dying of it would give -1. The next
    // round reuses the folder, so it must have been released.
    EXPECT_EQ(first.Stop(signal), 0);
    EXPECT_THAT(first.Output(), Not(HasSubstr(" error: ")));
  }
}

}  // namespace
}  // namespace app
