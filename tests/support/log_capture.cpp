/*
 * Sorts logged lines by level as they arrive.
 */
#include "support/log_capture.h"

#include <string_view>

namespace test {

LogCapture::LogCapture()
    : _listener([this](platform::LogLevel level, std::string_view line) {
        // The view may end with the call, so each list stores its own copy of the line.
        _lines.emplace_back(line);
        if (level == platform::LogLevel::kWarning) _warnings.emplace_back(line);
        if (level == platform::LogLevel::kError) _errors.emplace_back(line);
      }) {}

void LogCapture::Clear() {
  _lines.clear();
  _warnings.clear();
  _errors.clear();
}

}  // namespace test
