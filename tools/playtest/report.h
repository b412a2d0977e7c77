#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace playtest {

/// Milliseconds, kept as a histogram so that a long run does not grow.
class Timings {
 public:
  void Add(double milliseconds);
  bool Empty() const { return _count == 0; }
  /// To within two percent.
  double Percentile(double share) const;
  double Max() const { return _max; }

 private:
  std::vector<std::int64_t> _buckets;
  std::int64_t _count = 0;
  double _max = 0;
};

/// The kinds of steering, tools and hints that the scene held while a house was built, by their type names, with what
/// showed a newcomer the way.
struct WaysOfWorking {
  std::set<std::string> steering;
  std::set<std::string> tools;
  std::set<std::string> hints;
};

/// One timed drawing, beside the bare drawing of as many triangles that followed it, each the faster of two.
struct TimedDraw {
  double milliseconds = 0;
  double bareMilliseconds = 0;
  std::int64_t frame = 0;
  std::string chore;
  engine::RenderStatistics statistics;
};

/// What a run did and what it cost.
struct Report {
  static constexpr std::size_t kSlowestDrawsKept = 12;

  std::vector<std::string> plots;   ///< Ids finished.
  std::vector<std::string> phases;  ///< Key names ended, in order.
  int farmingTrips = 0;
  int coins = 0;
  std::vector<std::string> errors;
  std::int64_t frames = 0;
  Timings stepMs;  ///< Without drawing, and without the frames that load a scene, a city or a house.
  std::map<std::string, double> stepMsMaxByChore;
  std::vector<double> peakMegabytesAtRestarts;
  double launchMs = 0;
  double houseLoadMsMax = 0;
  int trianglesMax = 0;
  int drawCallsMax = 0;
  Timings drawMs;
  Timings fastestDrawMs;                ///< Of each frame drawn twice.
  Timings bareDrawMs;                   ///< The same, of bare GL drawing as many triangles.
  std::vector<TimedDraw> slowestDraws;  ///< Slowest first, each the faster of its two drawings.
  /// The chores, at the size played, in which the work, a marker or the tool's progress pill leaves the part of the
  /// screen that the interface leaves free.
  std::vector<std::string> workOutOfView;
  std::map<std::string, WaysOfWorking> houses;  ///< By plot id.
  std::optional<double> idleCueMaxS;            ///< Only for a newcomer.
  std::vector<std::string> uncued;              ///< The chores in which nothing showed a newcomer the next move.
  std::vector<std::string> unhinted;            ///< Those in which no hint did, in a house that shows hints.

  /// Keeps the draw when it is among the slowest.
  void AddDraw(TimedDraw draw);
  std::string ToJson() const;
};

/// The most memory that this process has held so far.
double PeakMemoryMegabytes();

}  // namespace playtest
