/*
 * Filters links before handing them on. Open applies the same checks for each kind of opener, and
 * only a link that passes reaches the subclass's Launch.
 */
#include "platform/link_opener.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/http.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

// The parameter is unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as
// control characters.
bool IsSpaceOrControl(unsigned char c) {
  return c <= ' ';
}

}  // namespace

bool LinkOpener::Open(std::string_view link) {
  if (link.empty() || link == kMailScheme) return false;
  const bool allowed = IsWebAddress(link) || link.starts_with(kMailScheme);
  if (!allowed || std::any_of(link.begin(), link.end(), IsSpaceOrControl)) {
    LogWarning(fmt::format("Not a web or mail link: {}", link));
    return false;
  }
  return Launch(std::string(link));
}

bool SystemLinkOpener::Launch(const std::string& link) {
  // SDL returns 0 on success.
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  LogWarning(fmt::format("Cannot open {}: {}", link, SDL_GetError()));
  return false;
}

bool LoggingLinkOpener::Launch(const std::string& link) {
  LogInfo("Link: " + link);
  return true;
}

}  // namespace platform
