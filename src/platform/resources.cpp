/*
 * Turns names relative to the resource folder into full paths, and checks, reads or lists the
 * files there.
 */
#include "platform/resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FindResourceFolder() {
  // On Linux this link leads to the running executable, so the working directory does not matter.
  const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path inPlace = binaries / "resources";
  return fs::is_directory(inPlace) ? inPlace : binaries.parent_path() / "share" / "quietcraft";
}

}  // namespace

std::string ResourcePath(std::string_view relative) {
  // Looked up on the first call and kept for the life of the process.
  static const fs::path kFolder = FindResourceFolder();
  return kFolder / relative;
}

bool ResourceExists(std::string_view relative) {
  return FileExists(ResourcePath(relative));
}

std::string ReadResource(std::string_view relative) {
  return ReadFile(ResourcePath(relative));
}

std::vector<std::string> ListResources(std::string_view folder) {
  std::vector<std::string> resources;
  // With an error code the iterator comes back at its end instead of throwing, so the loop is
  // skipped.
  std::error_code noSuchFolder;
  for (const fs::directory_entry& entry : fs::directory_iterator(ResourcePath(folder), noSuchFolder)) {
    if (entry.is_regular_file()) resources.push_back(fs::path(folder) / entry.path().filename());
  }
  std::sort(resources.begin(), resources.end());
  return resources;
}

}  // namespace platform
