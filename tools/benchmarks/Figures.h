#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Named numbers for the run's final JSON object.
using FigureValues = std::map<std::string, double>;

/// A whole-app timing that is not a micro-benchmark: it measures a case against its baseline in the same run and
/// reports both and their ratio. Each area adds a file to this folder that registers its own:
///
///     static const bench::FigureRegistration kMine("mine_vs_base", [] { return bench::FigureValues{...}; });
class Figures {
public:
    using Measure = std::function<FigureValues()>;
    static Figures& instance();
    void add(const std::string& name, Measure measure);
    const std::vector<std::pair<std::string, Measure>>& all() const { return _figures; }

private:
    std::vector<std::pair<std::string, Measure>> _figures;
};

struct FigureRegistration {
    FigureRegistration(const std::string& name, Figures::Measure measure) {
        Figures::instance().add(name, std::move(measure));
    }
};

/// Where the build put things, for timings that start the host. PIKE_CORE_LIBRARY in the environment names another
/// core library.
struct BuildPaths {
    std::string java;
    std::string hostJar;
    std::string coreLibrary;
    std::string driverLibrary;
    std::string resources;
    std::string bareJar;
    std::string bareLibrary;
};
const BuildPaths& buildPaths();

/// The median of the samples.
double median(std::vector<double> samples);

}  // namespace bench
