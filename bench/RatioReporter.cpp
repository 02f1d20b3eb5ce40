#include "bench/RatioReporter.h"

#include <cstdio>

namespace {

constexpr const char* medianAggregate = "median";

} // namespace

RatioReporter::RatioReporter(std::string contender, std::string baseline)
    : ConsoleReporter(OO_Tabular), contender_(std::move(contender)),
      baseline_(std::move(baseline)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != medianAggregate) {
            continue;
        }
        const std::string& name = run.run_name.function_name;
        const std::size_t slash = name.find('/');
        const double milliseconds = run.GetAdjustedRealTime() *
                                    benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        medians_[name.substr(slash + 1)][name.substr(0, slash)] = milliseconds;
    }
}

void RatioReporter::Finalize() {
    std::FILE* out = stdout;
    std::fflush(out);
    std::fprintf(out, "\nmedian ms per move    %12s %12s %8s\n", contender_.c_str(),
                 baseline_.c_str(), "ratio");
    for (const auto& [name, byEvaluation] : medians_) {
        const auto contender = byEvaluation.find(contender_);
        const auto baseline = byEvaluation.find(baseline_);
        if (contender == byEvaluation.end() || baseline == byEvaluation.end()) {
            continue;
        }
        std::fprintf(out, "%-20s %12.4f %12.4f %7.1fx\n", name.c_str(), contender->second,
                     baseline->second, baseline->second / contender->second);
    }
}
