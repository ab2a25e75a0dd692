// The figures `make bench` ends its run with, beside their goals. Each benchmark program adds
// its lines to the file named by $WW_BENCH_REPORT (scripts/run-benchmarks sets it and prints
// the table at the end); without it nothing is written.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ww::bench {

enum class Verdict { Pass, Fail, None };

// One row: what was measured, its value with its unit, the goal, the ratio (empty where the
// goal is not a ratio) and the verdict.
inline void ReportFigure(const std::string& figure, const std::string& measured,
                         const std::string& goal, const std::string& ratio, Verdict verdict) {
    const char* path = std::getenv("WW_BENCH_REPORT");
    if (!path || !*path) return;
    std::FILE* file = std::fopen(path, "a");
    if (!file) return;
    const char* word = verdict == Verdict::Pass ? "pass" : verdict == Verdict::Fail ? "FAIL" : "-";
    std::fprintf(file, "%s\t%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), goal.c_str(),
                 ratio.c_str(), word);
    std::fclose(file);
}

inline std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The process's resident memory now.
inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline Verdict AtMost(double value, double goal) {
    return value <= goal ? Verdict::Pass : Verdict::Fail;
}

// The console's table as usual, and each run handed to `report` too.
class ReportingConsole : public benchmark::ConsoleReporter {
  public:
    using Rule = std::function<void(const Run&)>;
    explicit ReportingConsole(Rule report) : report_(std::move(report)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && !run.error_occurred) report_(run);
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    Rule report_;
};

// main() for a benchmark program whose runs `report` may add to the report.
inline int RunBenchmarks(int argc, char** argv, ReportingConsole::Rule report) {
    benchmark::Initialize(&argc, argv);
    ReportingConsole console(std::move(report));
    benchmark::RunSpecifiedBenchmarks(&console);
    benchmark::Shutdown();
    return 0;
}

}  // namespace ww::bench
