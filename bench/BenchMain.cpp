// Runs every benchmark and prints, for each case with a "<name>_Baseline" beside it, the
// ratio of its time per iteration to the baseline's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (!run.error_occurred && run.iterations > 0) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string marker = "_Baseline";
    for (const auto& [name, time] : times_) {
      auto at = name.find(marker);
      if (at == std::string::npos) continue;
      // "X_Baseline" pairs with "X"; aggregates ("X_Baseline_mean") with "X_mean".
      std::string subject = name.substr(0, at) + name.substr(at + marker.size());
      auto it = times_.find(subject);
      if (it == times_.end() || time <= 0) continue;
      std::printf("ratio %-32s %.2fx of %s\n", subject.c_str(), it->second / time, name.c_str());
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
