#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool FileExists(const std::string& path);

/// The bytes of a file. Throws `FileError`.
std::string ReadFile(const std::string& path);

/// Creates or replaces a file atomically: a crash leaves the old bytes or the new. Throws `FileError`.
void WriteFile(const std::string& path, std::string_view bytes);

/// The folder that outlives a launch. Names are plain file names; anything else, and any failure, throws `FileError`.
class DataFolder {
 public:
  /// Creates the folder if it is missing.
  explicit DataFolder(std::string path);

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const { return FileExists(PathOf(name)); }
  std::string Read(std::string_view name) const { return ReadFile(PathOf(name)); }
  void Write(std::string_view name, std::string_view bytes) const { WriteFile(PathOf(name), bytes); }
  /// A missing file is no failure.
  void Delete(std::string_view name) const;

 private:
  std::string _path;
};

/// Keeps a second game out of a data folder while it lives. The system frees it however the process ends.
class InstanceLock {
 public:
  /// Throws `FileError` if another game holds the folder.
  explicit InstanceLock(const DataFolder& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace platform
