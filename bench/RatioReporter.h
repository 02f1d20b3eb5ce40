#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// What a paired benchmark reports of each repetition: the microseconds a move took with each of
// the two evaluations, and the baseline's time over the contender's.
std::string moveTimeCounter(const std::string& evaluation);
inline constexpr const char* ratioCounter = "ratio";
// The statistics over the repetitions that a paired benchmark adds to the median.
inline constexpr const char* minimumAggregate = "min";
inline constexpr const char* maximumAggregate = "max";

// The console report, followed by one line per paired benchmark: the medians over its
// repetitions of each evaluation's time per move and of their ratio, with the smallest and the
// largest ratio as its spread.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string contender, std::string baseline);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Figures {
        double contender = 0;
        double baseline = 0;
        double ratio = 0;
        double lowestRatio = 0;
        double highestRatio = 0;
    };

    void note(const Run& aggregate);

    std::string contender_;
    std::string baseline_;
    std::map<std::string, Figures> figures_; // by benchmark name
};
