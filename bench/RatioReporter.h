#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// The console report, followed by how many times slower the baseline's median is than the
// contender's, for every case that both ran. Benchmarks are named "<evaluation>/<case>".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string contender, std::string baseline);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::string contender_;
    std::string baseline_;
    std::map<std::string, std::map<std::string, double>> medians_; // case -> evaluation -> ms
};
