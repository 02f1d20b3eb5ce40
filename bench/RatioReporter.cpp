/*
 * Prints the usual console report while copying counters out of its aggregate runs, then ends with
 * a summary table. ReportRuns passes aggregates to note, which fills figures_ by benchmark name,
 * and Finalize prints what has gathered there.
 */
#include "bench/RatioReporter.h"

#include <cstdio>

namespace {

constexpr const char* medianAggregate = "median";

} // namespace

std::string moveTimeCounter(const std::string& evaluation) {
    return evaluation + "_us";
}

RatioReporter::RatioReporter(std::string contender, std::string baseline)
    : ConsoleReporter(OO_Tabular), contender_(std::move(contender)),
      baseline_(std::move(baseline)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.run_type == Run::RT_Aggregate) {
            note(run);
        }
    }
}

void RatioReporter::note(const Run& aggregate) {
    // A counter absent from the run reads as 0.
    const auto counter = [&aggregate](const std::string& name) {
        const auto found = aggregate.counters.find(name);
        return found != aggregate.counters.end() ? found->second.value : 0.0;
    };
    // Median, min and max come as separate runs sharing a function name, so each fills its own
    // part of one entry.
    Figures& figures = figures_[aggregate.run_name.function_name];
    if (aggregate.aggregate_name == medianAggregate) {
        figures.contender = counter(moveTimeCounter(contender_));
        figures.baseline = counter(moveTimeCounter(baseline_));
        // The median of the ratios, not the ratio of the medians: contender 1, 2, 3 against
        // baseline 8, 2, 6 gives 2, not 6 / 2 = 3.
        figures.ratio = counter(ratioCounter);
    } else if (aggregate.aggregate_name == minimumAggregate) {
        figures.lowestRatio = counter(ratioCounter);
    } else if (aggregate.aggregate_name == maximumAggregate) {
        figures.highestRatio = counter(ratioCounter);
    }
}

void RatioReporter::Finalize() {
    std::FILE* out = stdout;
    std::fflush(out);
    std::fprintf(out, "\n%-26s %12s %12s %8s  %s\n", "us per move, medians", contender_.c_str(),
                 baseline_.c_str(), "ratio", "(lowest, highest)");
    // Lines follow the map's name order, whatever order the runs finished in.
    for (const auto& [name, figures] : figures_) {
        std::fprintf(out, "%-26s %12.3f %12.3f %7.1fx  (%.1fx, %.1fx)\n", name.c_str(),
                     figures.contender, figures.baseline, figures.ratio, figures.lowestRatio,
                     figures.highestRatio);
    }
}
