#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Opens web and mail links, and nothing else.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// False if the link is refused or cannot be opened. One whose setting is unset ("" or "mailto:") is refused quietly.
  bool Open(std::string_view link);

 private:
  virtual bool Launch(const std::string& link) = 0;
};

/// Hands links to the player's browser or mail program.
class SystemLinkOpener final : public LinkOpener {
  bool Launch(const std::string& link) override;
};

/// Only logs them, for runs that nobody is watching.
class LoggingLinkOpener final : public LinkOpener {
  bool Launch(const std::string& link) override;
};

}  // namespace platform
