#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace test {

/// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture();

  /// Every line, whatever its level.
  const std::vector<std::string>& Lines() const { return _lines; }
  const std::vector<std::string>& Warnings() const { return _warnings; }
  const std::vector<std::string>& Errors() const { return _errors; }
  void Clear();

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _warnings;
  std::vector<std::string> _errors;
  platform::LogListener _listener;
};

}  // namespace test
