/*
 * Gathers facts about this computer from system files, the environment and the data folder.
 * `Facts` reads most of them anew at each call, but keeps the unique identifier after the first. A
 * fact that cannot be read becomes empty or a default and does not throw.
 */
#include "platform/device.h"

#include <cstdlib>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/build_info.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kUniqueIdFile = "device-id";
constexpr std::size_t kUniqueIdLength = 32;

/// Empty if the file cannot be read.
std::string FirstLine(const std::string& path) {
  try {
    const std::string text = ReadFile(path);
    return text.substr(0, text.find('\n'));
  } catch (const FileError&) {
    return {};
  }
}

std::string OsRelease() {
  // Zeroed, so that the release is empty if `uname` fails.
  utsname system{};
  uname(&system);
  return system.release;
}

/// "en_GB" from "en_GB.UTF-8@euro".
std::string LocaleName() {
  // In order of precedence: the first variable that is set and not empty decides. "C.UTF-8" is cut
  // to "C" and so counts as English.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "en" : std::string(name);
  }
  return "en";
}

std::string LoadOrDrawUniqueId(const DataFolder& folder) {
  std::string id = FirstLine(folder.PathOf(kUniqueIdFile));
  // A missing or cut-off file fails this test and leads to a new identifier.
  if (id.size() == kUniqueIdLength) return id;

  std::random_device entropy;
  // The loop only appends, so a damaged identifier must go first. Each draw adds eight hex digits;
  // four make 32.
  id.clear();
  while (id.size() < kUniqueIdLength) id += fmt::format("{:08x}", entropy());
  try {
    folder.Write(kUniqueIdFile, id);
  } catch (const FileError& failure) {
    // The identifier still serves for this run, but the next launch will draw another.
    LogWarning(failure.what());
  }
  return id;
}

}  // namespace

SystemDevice::SystemDevice(DataFolder folder, ScreenFacts screen) : _folder(std::move(folder)), _screen(screen) {}

DeviceFacts SystemDevice::Facts() {
  if (_uniqueId.empty()) _uniqueId = LoadOrDrawUniqueId(_folder);
  const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
  const std::string locale = LocaleName();
  // "en_GB" splits into "en" and "GB". Without an underscore the whole name is the language.
  const std::size_t separator = locale.find('_');
  return {
      .appVersion = std::string(Version()),
      .manufacturer = vendor.empty() ? "unknown" : vendor,
      .osRelease = OsRelease(),
      .language = locale.substr(0, separator),
      .country = separator == std::string::npos ? "" : locale.substr(separator + 1),
      .uniqueId = _uniqueId,
      .screen = _screen,
  };
}

std::size_t ResidentMemoryBytes() {
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  // The file counts in pages: 5000 resident pages of 4096 bytes are 20480000 bytes. If it cannot
  // be read, both counts are zero.
  std::istringstream(FirstLine("/proc/self/statm")) >> totalPages >> residentPages;
  return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void ReturnFreeMemory() {
  malloc_trim(0);
}

}  // namespace platform
