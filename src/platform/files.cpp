/*
 * Reads and replaces whole files, and guards the data folder with a lock. `DataFolder` builds its
 * paths through `PathOf`, which checks the name, and system failures become a `FileError` with the
 * path and the system's reason.
 */
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kReadChunkBytes = 16384;
constexpr std::string_view kLockFile = "lock";

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the error number as an argument, so that a caller can save `errno` before cleaning up.
[[noreturn]] void Fail(const std::string& path, int errorNumber) {
  throw FileError(fmt::format("{}: {}", path, std::generic_category().message(errorNumber)));
}

File Open(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) Fail(path, errno);
  return file;
}

}  // namespace

bool FileExists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

std::string ReadFile(const std::string& path) {
  const File file = Open(path, "rbe");
  std::string bytes;
  std::array<char, kReadChunkBytes> chunk{};
  while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    bytes.append(chunk.data(), count);
  }
  // A count of zero means either the end or a failure, such as reading a folder, which opens
  // without complaint.
  if (std::ferror(file.get()) != 0) Fail(path, errno);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // Beside the target, because a rename is atomic only within one file system.
  const std::string draftPath = path + ".new";
  const File draft = Open(draftPath, "wbe");
  // An empty write is skipped, as `fwrite` would return 0 for it and look like a failure. The
  // bytes must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, draft.get()) == 1) &&
                       std::fflush(draft.get()) == 0 && fsync(fileno(draft.get())) == 0;
  if (written && std::rename(draftPath.c_str(), path.c_str()) == 0) return;

  // `unlink` may overwrite `errno`.
  const int reason = errno;
  unlink(draftPath.c_str());
  Fail(path, reason);
}

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
  std::error_code failure;
  std::filesystem::create_directories(_path, failure);
  if (failure) throw FileError(fmt::format("{}: cannot be the data folder: {}", _path, failure.message()));
}

std::string DataFolder::PathOf(std::string_view name) const {
  // A slash or ".." could lead out of the folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    throw FileError(fmt::format("\"{}\" is not a plain file name", name));
  }
  return fmt::format("{}/{}", _path, name);
}

void DataFolder::Delete(std::string_view name) const {
  const std::string path = PathOf(name);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, errno);
}

InstanceLock::InstanceLock(const DataFolder& folder) {
  const std::string path = folder.PathOf(kLockFile);
  _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) Fail(path, errno);
  // `LOCK_NB` makes this fail at once where it would otherwise wait for the other game to end. The
  // lock lasts as long as the descriptor is open.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

  const int reason = errno;
  // The destructor does not run when a constructor throws, so the descriptor is closed here.
  close(_descriptor);
  if (reason != EWOULDBLOCK) Fail(path, reason);
  throw FileError(fmt::format("{}: the game is already running on this data folder", folder.Path()));
}

InstanceLock::~InstanceLock() {
  // Closing frees the lock. The file stays behind, but its mere presence locks nothing.
  close(_descriptor);
}

}  // namespace platform
