// Designs the circle-shooter level sets and builds their databases, proving on the games' own rules that a person can
// win every level.
//   level-maker design FILE.db SOURCE [SEED]   draws a set afresh into a level source
//   level-maker build FILE.db SOURCE DB TAPS   checks a source, proves each level and writes the database and the
//                                              winning taps (frame numbers from the level's start, before each step)
#include <algorithm>
#include <cstdio>
#include <future>
#include <set>
#include <string>
#include <thread>

#include "Designer.h"
#include "LevelFile.h"
#include "Proof.h"
#include "RulesCheck.h"
#include "aa/rules/LevelText.h"

using namespace levels;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: level-maker design FILE.db SOURCE [SEED]\n"
                 "       level-maker build FILE.db SOURCE DB TAPS\n");
    return 2;
}

int design(const LevelSet& set, const std::string& source, unsigned seed) {
    std::string error;
    auto file = DesignSet(set, seed, error);
    if (!file) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::string comment = std::string("Levels of ") + std::string(set.file) + ", one a line, columns by tabs.\n" +
                          "Drawn by level-maker design with seed " + std::to_string(seed) +
                          "; edit freely, the build " + "proves every level again.";
    if (!WriteLevelFile(source, *file, comment)) {
        std::fprintf(stderr, "%s: cannot be written\n", source.c_str());
        return 1;
    }
    return 0;
}

int build(const LevelSet& set, const std::string& source, const std::string& db, const std::string& tapsPath) {
    std::string error;
    auto file = ReadLevelFile(source, error);
    if (!file) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (file->columns.size() != ColumnCount(set.game)) {
        std::fprintf(stderr, "%s: %zu columns, the game reads %zu\n", source.c_str(), file->columns.size(),
                     ColumnCount(set.game));
        return 1;
    }
    if (file->rows.size() < static_cast<size_t>(set.levels)) {
        std::fprintf(stderr, "%s: %zu levels, the set needs %d\n", source.c_str(), file->rows.size(), set.levels);
        return 1;
    }
    // The level-select screen numbers levels 1, 2, 3, ... and finds each by its id.
    for (size_t i = 0; i < file->rows.size(); ++i) {
        if (LevelInt(file->rows[i][0]) != static_cast<int>(i + 1)) {
            std::fprintf(stderr, "%s: row %zu has id %s, expected %zu\n", source.c_str(), i + 1,
                         file->rows[i][0].c_str(), i + 1);
            return 1;
        }
    }
    std::vector<Proof> proofs(file->rows.size());
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::future<void>> jobs;
    for (unsigned w = 0; w < workers; ++w) {
        jobs.push_back(std::async(std::launch::async, [&, w] {
            for (size_t i = w; i < proofs.size(); i += workers) proofs[i] = ProveLevel(set.game, file->rows[i], i == 0);
        }));
    }
    for (auto& job : jobs) job.get();
    int failures = 0;
    for (size_t i = 0; i < proofs.size(); ++i) {
        if (!proofs[i].won) {
            std::fprintf(stderr, "%s: level %zu cannot be won by a person: %s\n", source.c_str(), i + 1,
                         proofs[i].why.c_str());
            ++failures;
        }
    }
    if (failures) return 1;
    if (!WriteLevelDatabase(db, *file, error)) {
        std::fprintf(stderr, "%s: %s\n", db.c_str(), error.c_str());
        return 1;
    }
    LevelTaps taps;
    for (size_t i = 0; i < proofs.size(); ++i) taps[static_cast<int>(i + 1)] = proofs[i].taps;
    std::string comment = "Winning taps of " + std::string(set.file) + ": level id, then frame numbers from the " +
                          "level's start at 120 frames a second, each tap made before that frame's step.";
    if (!WriteTapsFile(tapsPath, taps, comment)) {
        std::fprintf(stderr, "%s: cannot be written\n", tapsPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A proof plays each level through a great many moves, which the rounds' own checks would slow many times over
    // in the sanitize build; the tests and random play check them.
    rulecheck::setEnabled(false);
    if (argc < 4) return usage();
    std::string command = argv[1];
    const LevelSet* set = LevelSetNamed(argv[2]);
    if (!set) {
        std::fprintf(stderr, "level-maker: no level set %s\n", argv[2]);
        return 2;
    }
    if (command == "design" && argc <= 5) {
        return design(*set, argv[3], argc == 5 ? static_cast<unsigned>(std::stoul(argv[4])) : 1u);
    }
    if (command == "build" && argc == 6) return build(*set, argv[3], argv[4], argv[5]);
    return usage();
}
