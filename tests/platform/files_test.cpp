/*
 * Checks on real files in a temporary folder that a failed write leaves the old contents, that
 * names stay inside the folder, and that the log drops old lines to keep its size limit.
 */
#include "platform/files.h"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(DataFolderTest, AFailedWriteLeavesTheOldFile) {
  const test::TempDir dir;
  const DataFolder folder(dir.PathOf("new/folder"));
  folder.Write("save.dat", "a longer first version");
  folder.Write("save.dat", "second");
  // /dev/full can be opened but refuses every write for lack of space, so the third write fails at
  // save.dat.new while save.dat still holds "second".
  std::filesystem::create_symlink("/dev/full", folder.PathOf("save.dat.new"));

  EXPECT_THROW(folder.Write("save.dat", "third"), FileError);
  EXPECT_EQ(folder.Read("save.dat"), "second");

  folder.Delete("save.dat");
  EXPECT_NO_THROW(folder.Delete("save.dat"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(DataFolderTest, NamesCannotLeadOutOfIt) {
  const test::TempDir dir;
  const DataFolder folder(dir.PathOf("data"));
  for (const char* name : {"../outside", "/tmp/outside", "..", ""}) EXPECT_THROW(folder.Write(name, "x"), FileError);
}

TEST(LogFileTest, KeepsTheNewestLinesWithinItsLimit) {
  const test::TempDir dir;
  testing::internal::CaptureStderr();
  {
    const LogFile file(dir.PathOf("game.log"));
    // Five million bytes against a limit of 2 << 20 = 2097152, so older lines have to go.
    for (int i = 0; i < 500; ++i) LogInfo(std::string(10000, '.'));
    LogInfo("the last {line}");
  }
  testing::internal::GetCapturedStderr();

  EXPECT_THAT(ReadFile(dir.PathOf("game.log")), testing::EndsWith("the last {line}\n"));
  std::uintmax_t bytes = 0;
  // Counts whatever lies in the folder, so lines moved to a second file would count too.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) bytes += entry.file_size();
  EXPECT_LE(bytes, 2U << 20U);
}

}  // namespace
}  // namespace platform
