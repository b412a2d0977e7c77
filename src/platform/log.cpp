/*
 * Sends log lines to spdlog and to the registered listeners. All of it shares one Log object,
 * whose mutex guards the logger, its sinks and the handler list. LogFile adds a second sink and
 * lowers the level while it lives, then undoes both.
 */
#include "platform/log.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

// The current file and one older one together take about 2 MiB.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20U;
constexpr std::size_t kOlderFilesKept = 1;
constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %l: %v";

/// Like stderr, the log belongs to the process rather than to a launch.
struct Log {
  Log() {
    logger.set_pattern(kPattern);
    logger.set_level(spdlog::level::warn);
    logger.flush_on(spdlog::level::info);
  }

  std::mutex mutex;
  // The "_st" sinks do no locking of their own and depend on the mutex above.
  spdlog::logger logger{"quietcraft", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const LogListener::Handler*> handlers;
};

Log& TheLog() {
  static Log log;
  return log;
}

void Write(LogLevel level, spdlog::level::level_enum sinkLevel, std::string_view line) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  // Passed as a string view, the line is no format string, so braces in it are printed as they
  // are.
  log.logger.log(sinkLevel, spdlog::string_view_t(line.data(), line.size()));
  // Handlers get info lines even while the logger's level drops them. They run with the mutex
  // held, so one that logged would lock it twice.
  for (const LogListener::Handler* handler : log.handlers) (*handler)(level, line);
}

}  // namespace

void LogInfo(std::string_view line) {
  Write(LogLevel::kInfo, spdlog::level::info, line);
}

void LogWarning(std::string_view line) {
  Write(LogLevel::kWarning, spdlog::level::warn, line);
}

void LogError(std::string_view line) {
  Write(LogLevel::kError, spdlog::level::err, line);
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().handlers.push_back(&_handler);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheLog().mutex);
  std::erase(TheLog().handlers, &_handler);
}

LogFile::LogFile(const std::string& path) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  log.logger.set_level(spdlog::level::info);
  try {
    log.logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, kOlderFilesKept));
    // The new sink starts with spdlog's default pattern, so the pattern is set again for both.
    log.logger.set_pattern(kPattern);
  } catch (const spdlog::spdlog_ex& failure) {
    // Goes straight to the logger, since LogWarning would wait for the mutex held here.
    log.logger.warn(std::string("Playing without a log file: ") + failure.what());
  }
}

LogFile::~LogFile() {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  // Keeps the stderr sink, which is first, and has no effect if the file could not be opened.
  log.logger.sinks().resize(1);
  log.logger.set_level(spdlog::level::warn);
}

}  // namespace platform
