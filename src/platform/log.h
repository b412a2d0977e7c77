#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Each call writes one line to the log. An error means that something is broken: the playtester fails on one.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

enum class LogLevel : std::uint8_t { kInfo, kWarning, kError };

/// Hears every line logged while it lives. The handler must not log, nor make or destroy a listener.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler _handler;
};

/// While it lives, every line goes to stderr and to a size-limited file. Without one, only warnings and errors are
/// written, to stderr.
class LogFile {
 public:
  explicit LogFile(const std::string& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

}  // namespace platform
