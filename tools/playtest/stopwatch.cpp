/*
 * Measures elapsed milliseconds as the difference between two readings of one POSIX clock, chosen
 * by the kind. Processor time belongs to the calling thread, so both readings must come from the
 * same one.
 */
#include "playtest/stopwatch.h"

#include <ctime>

namespace playtest {
namespace {

double Reading(Stopwatch::Kind kind) {
  timespec now{};
  clock_gettime(kind == Stopwatch::Kind::kWallTime ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Stopwatch::Stopwatch(Kind kind) : _kind(kind), _start(Reading(kind)) {}

double Stopwatch::Milliseconds() const {
  return Reading(_kind) - _start;
}

}  // namespace playtest
