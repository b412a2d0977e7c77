#pragma once

#include <cstdint>

namespace playtest {

/// Runs from the moment it is made.
class Stopwatch {
 public:
  enum class Kind : std::uint8_t {
    kWallTime,
    kProcessorTime,  ///< Of this thread. It leaves out waiting, and so does not mind a busy machine.
  };

  explicit Stopwatch(Kind kind = Kind::kWallTime);
  double Milliseconds() const;

 private:
  Kind _kind;
  double _start;
};

}  // namespace playtest
