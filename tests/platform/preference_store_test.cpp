/*
 * Checks what a preference store leaves on disk after a normal end, a kill, a full disk, damage to
 * its file and a long run of large writes. Changes gather in the store and reach the file as a
 * whole with Commit(), so most tests change values, commit or not, and then open a second store on
 * the same path to see what a later launch would find. The log capture shows what was reported on
 * the way.
 */
#include "platform/preference_store.h"

#include <csignal>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file of this process can be written past its first bytes.
class FullDisk {
 public:
  // A write past the size limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write just fails, and the store has to deal with the error.
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Only the soft limit is lowered. An ordinary process may not raise its hard limit again, so
    // the destructor could not restore that one.
    const rlimit tiny{.rlim_cur = 4096, .rlim_max = _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }

  ~FullDisk() {
    // The limit goes back first, so that no write can meet the low limit with the usual handler in
    // place.
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _usual{};
};

class PreferenceStoreTest : public testing::Test {
 protected:
  test::TempDir _dir;
  test::LogCapture _log;
  std::string _path = _dir.PathOf("preferences.db");
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypesAcrossALaunch) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The quote and the semicolon would break a statement put together from text.
  const std::string awkward("it's\0\xFF; DROP TABLE", 18);
  {
    const Platform launch({.dataDir = _dir.Path()});
    PreferenceStore& store = launch.Preferences();
    store.SetInt("int", -7);
    store.SetFloat("whole float", 2.0F);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(awkward, awkward);
  }
  const PreferenceStore store(_path);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("whole float"), 2.0F);
  EXPECT_EQ(store.GetString("digits"), "12");
  // A string of digits is not turned into a number: asked for as an integer, it gives the default.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString(awkward), awkward);
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesItsLastWholeFrame) {
  const auto playAndDie = [this] {
    PreferenceStore store(_path);
    store.SetInt("coins", 100);
    store.SetInt("plot", 3);
    store.SetInt("hint", 1);
    store.Commit();
    // The second frame clears all and sets coins to the same 100 again, so coins must survive
    // while hint goes. The delete and the 9 after the last commit must be lost.
    store.DeleteAll();
    store.SetInt("coins", 100);
    store.SetInt("plot", 0);
    store.Commit();
    store.DeleteKey("coins");
    store.SetInt("plot", 9);
    std::raise(SIGKILL);
  };
  // The death test runs this in a child process, so the kill spares the test itself and leaves the
  // file for it to open.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  const PreferenceStore store(_path);
  EXPECT_THAT(store.Keys(), ElementsAre("coins", "plot"));
  EXPECT_EQ(store.GetInt("coins"), 100);
  EXPECT_EQ(store.GetInt("plot", -1), 0);
}

TEST_F(PreferenceStoreTest, AFailedCommitIsReportedOnceAndLosesNothing) {
  PreferenceStore store(_path);
  store.SetInt("gone", 1);
  store.Commit();
  {
    const FullDisk fullDisk;
    store.DeleteKey("gone");
    store.Commit();
    store.SetInt("coins", 40);
    store.Commit();
  }
  EXPECT_THAT(_log.Errors(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_THAT(PreferenceStore(_path).Keys(), ElementsAre("gone"));

  // Nothing has changed since the failed commits, yet this one must still write both the delete
  // and the new value they could not save.
  store.Commit();
  EXPECT_THAT(PreferenceStore(_path).Keys(), ElementsAre("coins"));
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsSetAsideUntouched) {
  {
    PreferenceStore store(_path);
    for (int i = 0; i < 2000; ++i) store.SetInt("key " + std::to_string(i), i);
    store.Commit();
  }
  // Read only after the store has closed, since changes may wait in the "-wal" file beside it
  // while it is open.
  const std::string sound = ReadFile(_path);
  const std::string truncated = sound.substr(0, sound.size() / 2);
  const std::string overwritten = truncated + std::string(sound.size() - truncated.size(), 'x');
  const std::string garbage(5000, '?');

  for (const std::string& bytes : {truncated, overwritten, garbage}) {
    WriteFile(_path, bytes);
    {
      PreferenceStore store(_path);
      EXPECT_THAT(store.Keys(), testing::IsEmpty());
      store.SetInt("coins", 1);
      store.Commit();
    }
    EXPECT_EQ(PreferenceStore(_path).GetInt("coins"), 1);
  }
  EXPECT_TRUE(ReadFile(_path + ".damaged") == truncated);
  EXPECT_TRUE(ReadFile(_path + ".damaged-2") == overwritten);
  EXPECT_TRUE(ReadFile(_path + ".damaged-3") == garbage);
  EXPECT_EQ(_log.Warnings().size(), 3);
}

TEST_F(PreferenceStoreTest, AFullDiskAtLaunchIsNotTakenForDamage) {
  {
    PreferenceStore store(_path);
    store.SetInt("coins", 40);
    store.Commit();
  }
  {
    const FullDisk fullDisk;
    // The braces matter: with parentheses this statement would declare a new variable called
    // _path.
    EXPECT_THROW(PreferenceStore{_path}, FileError);
  }
  // Had the file been set aside as damaged, this would give the default and not 40.
  EXPECT_EQ(PreferenceStore(_path).GetInt("coins"), 40);
}

TEST_F(PreferenceStoreTest, TheLogStaysBoundedUnderConstantLargeWrites) {
  constexpr std::size_t kMegabyte = 1U << 20U;
  {
    PreferenceStore store(_path);
    for (int i = 0; i < 100; ++i) {
      store.SetString("queue", std::string(kMegabyte, static_cast<char>('a' + i % 26)));
      store.SetInt("writes", i + 1);
      store.Commit();
    }
    // Measured while the store is open. The commits write 100 megabytes in all, so the log stays
    // below 80 only if its space is used again.
    EXPECT_LT(std::filesystem::file_size(_path + "-wal"), 80 * kMegabyte);
  }
  EXPECT_EQ(PreferenceStore(_path).GetInt("writes"), 100);
  EXPECT_THAT(_log.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
