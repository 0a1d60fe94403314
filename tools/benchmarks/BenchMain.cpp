// Runs the micro-benchmarks and the whole-app figures, then writes one JSON object of named figures to standard
// output. Progress goes to standard error.
#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Figures.h"

namespace bench {

// Built on the first call, so a FigureRegistration in another file can add to it during static
// initialisation, whatever order the files are initialised in.
Figures& Figures::instance() {
    static Figures figures;
    return figures;
}

void Figures::add(const std::string& name, Measure measure) {
    _figures.emplace_back(name, std::move(measure));
}

const BuildPaths& buildPaths() {
    // Filled once, so a change to PIKE_CORE_LIBRARY after the first call has no effect. The values
    // are matched to the fields of BuildPaths by position and must keep their order.
    static const BuildPaths paths{
        PIKE_JAVA,
        PIKE_HOST_JAR,
        std::getenv("PIKE_CORE_LIBRARY") ? std::getenv("PIKE_CORE_LIBRARY") : PIKE_CORE_LIBRARY,
        PIKE_DRIVER_LIBRARY,
        PIKE_RESOURCES,
        PIKE_BARE_JAR,
        PIKE_BARE_LIBRARY};
    return paths;
}

// Sorts its own copy, so the caller's samples keep their order. An even count takes the mean of
// the middle two: 1, 2, 4, 9 gives 3.
double median(std::vector<double> samples) {
    if (samples.empty()) return NAN;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

namespace {

// Shows progress on standard error and keeps each benchmark's time per iteration in nanoseconds.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    explicit CollectingReporter(FigureValues& values) : _values(values) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            // The multiplier is the number of units in a second. A run reported in milliseconds
            // has 1000, so each of its units becomes 1e6 nanoseconds.
            const double toNanos = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            _values["bm." + run.benchmark_name() + "_ns"] = run.GetAdjustedRealTime() * toNanos;
        }
    }

private:
    // A reference, so the map must outlive the reporter.
    FigureValues& _values;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::FigureValues values;
    bench::CollectingReporter reporter(values);
    // Standard output has to carry nothing but the JSON object, so the reporter's table goes to
    // standard error.
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // PIKE_FIGURES=a,b runs only the figures so named.
    const std::string only = std::getenv("PIKE_FIGURES") ? "," + std::string(std::getenv("PIKE_FIGURES")) + "," : "";
    for (const auto& [name, measure] : bench::Figures::instance().all()) {
        // The commas on both sides make whole names match: "a,b" is held as ",a,b,", in which
        // ",a," is found but a figure named "ab" is not. The micro-benchmarks above run whatever
        // this filter says.
        if (!only.empty() && only.find("," + name + ",") == std::string::npos) continue;
        std::cerr << "figure " << name << " ..." << std::endl;
        for (const auto& [key, value] : measure()) values[key] = value;
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str());
        // JSON has no NaN or infinity, so a figure that could not be measured keeps its key and
        // gets null.
        if (std::isfinite(value)) {
            writer.Double(value);
        } else {
            writer.Null();
        }
    }
    writer.EndObject();
    std::cout << buffer.GetString() << std::endl;
    return 0;
}
