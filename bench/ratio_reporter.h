#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zandivar {

// Console output plus the ratio of one benchmark's time to another's (a blit
// against a plain memcpy of the same bytes), each the median of its repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* label, const std::string& measured, const std::string& copy) const {
    const auto m = times_.find(measured), c = times_.find(copy);
    if (m == times_.end() || c == times_.end()) return;
    const double copyTime = Median(c->second);
    if (copyTime <= 0) return;
    std::printf("%s: %.2f x memcpy (medians of %zu and %zu runs)\n", label,
                Median(m->second) / copyTime, m->second.size(), c->second.size());
  }
  static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  // Runs the registered benchmarks, then prints each (label, measured, copy) ratio.
  static int Main(int argc, char** argv, const std::vector<std::vector<std::string>>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& r : ratios) reporter.PrintRatio(r[0].c_str(), r[1], r[2]);
    benchmark::Shutdown();
    return 0;
  }

 private:
  // Every repetition's time by benchmark name.
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace zandivar
