/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#include "platform/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "quietcraft-XXXXXX") {
  // `mkdtemp` overwrites the six X's in place, so `_path` then holds the real name.
  if (mkdtemp(_path.data()) == nullptr) throw std::runtime_error("cannot create " + _path);
}

TempDir::~TempDir() {
  // With an error code `remove_all` reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
