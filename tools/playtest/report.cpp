/*
 * Holds the histogram and the list of slowest draws behind a run's report, and writes the whole as
 * JSON. Timings sorts each sample into a bucket whose bounds grow by a fixed ratio, so its size
 * follows the longest sample and not their number. Sections for drawing and for a newcomer are
 * written only when there is something in them to tell.
 */
#include "playtest/report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <sys/resource.h>

#include "platform/json.h"

namespace playtest {
namespace {

// Milliseconds; anything at or below this falls into bucket 0.
constexpr double kShortest = 0.001;
constexpr double kBucketRatio = 1.02;

double Rounded(double value) {
  return std::round(value * 1000) / 1000;
}

platform::Json Spread(const Timings& timings) {
  return {{"p50", Rounded(timings.Percentile(0.5))}, {"p99", Rounded(timings.Percentile(0.99))}};
}

double Ratio(double value, double to) {
  // Gives 0 where there is nothing to compare with, rather than dividing by zero.
  return to > 0 ? Rounded(value / to) : 0;
}

platform::Json Described(const TimedDraw& draw) {
  const engine::RenderStatistics& counts = draw.statistics;
  return {{"ms", Rounded(draw.milliseconds)},
          {"bare_ms", Rounded(draw.bareMilliseconds)},
          {"frame", draw.frame},
          {"chore", draw.chore},
          {"triangles", counts.triangles},
          {"draw_calls", counts.drawCalls},
          {"shadow_triangles", counts.shadowTriangles},
          {"shadow_draw_calls", counts.shadowDrawCalls},
          {"program_changes", counts.programChanges},
          {"uploads", counts.uploads},
          {"portraits", counts.portraits}};
}

}  // namespace

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kibibytes, so this yields mebibytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Timings::Add(double milliseconds) {
  // The bucket is the number of whole steps of the ratio above the shortest time: 10 ms is 10000
  // times kShortest, and ln 10000 / ln 1.02 is 465.1, so it goes to bucket 465. The max keeps the
  // logarithm from going negative.
  const auto bucket =
      static_cast<std::size_t>(std::log(std::max(milliseconds / kShortest, 1.0)) / std::log(kBucketRatio));
  if (bucket >= _buckets.size()) _buckets.resize(bucket + 1);
  ++_buckets[bucket];
  ++_count;
  _max = std::max(_max, milliseconds);
}

double Timings::Percentile(double share) const {
  std::int64_t seen = 0;
  for (std::size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
    seen += _buckets[bucket];
    if (static_cast<double>(seen) >= share * static_cast<double>(_count)) {
      // Answers with the upper edge of the bucket where the share is reached, but no more than the
      // largest sample. A lone sample of 10 ms has an edge of about 10.18 and so gives 10. With no
      // samples the loop never runs and the answer is 0.
      return std::min(kShortest * std::pow(kBucketRatio, bucket + 1), _max);
    }
  }
  return 0;
}

void Report::AddDraw(TimedDraw draw) {
  // Finds the first kept draw that is strictly faster, which keeps the list slowest first and puts
  // a tie behind the earlier draw.
  const auto place = std::ranges::find_if(
      slowestDraws, [&draw](const TimedDraw& kept) { return kept.milliseconds < draw.milliseconds; });
  // A full list with no faster draw in it has no place for this one.
  if (place == slowestDraws.end() && slowestDraws.size() >= kSlowestDrawsKept) return;
  slowestDraws.insert(place, std::move(draw));
  if (slowestDraws.size() > kSlowestDrawsKept) slowestDraws.pop_back();
}

std::string Report::ToJson() const {
  // Of the errors only their number is written, not their texts.
  platform::Json report{{"plots", plots},           {"phases", phases},        {"farming_trips", farmingTrips},
                        {"coins", coins},           {"errors", errors.size()}, {"frames", frames},
                        {"step_ms", Spread(stepMs)}};
  report["step_ms"]["max"] = Rounded(stepMs.Max());
  report["launch_ms"] = Rounded(launchMs);
  report["house_load_ms_max"] = Rounded(houseLoadMsMax);
  report["peak_rss_mb"] = Rounded(PeakMemoryMegabytes());
  report["peak_rss_mb_at_restarts"] = peakMegabytesAtRestarts;
  report["work_out_of_view"] = workOutOfView;
  if (!drawMs.Empty()) {
    report["triangles_max"] = trianglesMax;
    report["draw_calls_max"] = drawCallsMax;
    report["draw_ms"] = Spread(drawMs);
    report["bare_draw_ms"] = Spread(bareDrawMs);
    report["fastest_draw_ms"] = Spread(fastestDrawMs);
    report["draw_ratio"] = {{"p50", Ratio(fastestDrawMs.Percentile(0.5), bareDrawMs.Percentile(0.5))},
                            {"p99", Ratio(fastestDrawMs.Percentile(0.99), bareDrawMs.Percentile(0.99))}};
    for (const TimedDraw& draw : slowestDraws) report["slowest_draws"].push_back(Described(draw));
  }
  for (const auto& [plot, ways] : houses) {
    report["houses"][plot] = {{"steering", ways.steering}, {"tools", ways.tools}, {"hints", ways.hints}};
  }
  // Set only for a newcomer, so its absence also leaves out the two lists below.
  if (idleCueMaxS) {
    report["idle_cue_max_s"] = Rounded(*idleCueMaxS);
    report["uncued"] = uncued;
    report["unhinted"] = unhinted;
  }
  for (const auto& [chore, worst] : stepMsMaxByChore) report["step_ms_max_by_chore"][chore] = Rounded(worst);
  return platform::DumpJson(report, 2) + "\n";
}

}  // namespace playtest
