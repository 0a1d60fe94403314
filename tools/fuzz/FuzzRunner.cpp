// Runs a fuzz target without libFuzzer, so that the normal build and CI can: every file of the given folders (or the
// given files) once, then a seeded run of mutations of them. A crash is the sanitizers' to report; before each input
// the runner names it, so the log shows which one it was, and `--keep FOLDER` writes each mutation there first.
//   fuzz_NAME [--runs N] [--seed S] [--max-len BYTES] [--keep FOLDER] CORPUS...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Values that readers of lengths and counts tend to get wrong.
constexpr uint32_t kInteresting[] = {0,      1,       0x7f,       0x80,       0xff,       0x100, 0x7fff, 0x8000,
                                     0xffff, 0x10000, 0x7fffffff, 0x80000000, 0xffffffff, 12,    180,    1000};

Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937& rng, size_t maxLen) {
    auto below = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
    Bytes out = corpus.empty() ? Bytes{} : corpus[below(corpus.size())];
    const int edits = 1 + static_cast<int>(below(8));
    for (int e = 0; e < edits; ++e) {
        switch (below(8)) {
            case 0:  // flip a bit
                if (!out.empty()) out[below(out.size())] ^= static_cast<uint8_t>(1u << below(8));
                break;
            case 1:  // a random byte
                if (!out.empty()) out[below(out.size())] = static_cast<uint8_t>(rng());
                break;
            case 2: {  // an interesting 32-bit value, little-endian
                if (out.size() < 4) break;
                uint32_t v = kInteresting[below(std::size(kInteresting))];
                size_t at = below(out.size() - 3);
                for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
                break;
            }
            case 3: {  // insert a few bytes
                size_t at = below(out.size() + 1);
                size_t n = 1 + below(16);
                Bytes bytes(n);
                for (auto& b : bytes) b = static_cast<uint8_t>(rng());
                out.insert(out.begin() + static_cast<long>(at), bytes.begin(), bytes.end());
                break;
            }
            case 4: {  // erase a run
                if (out.empty()) break;
                size_t at = below(out.size());
                size_t n = std::min(out.size() - at, 1 + below(32));
                out.erase(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + n));
                break;
            }
            case 5:  // cut short
                if (!out.empty()) out.resize(below(out.size()));
                break;
            case 6: {  // splice in part of another input
                if (corpus.empty()) break;
                const Bytes& other = corpus[below(corpus.size())];
                if (other.empty()) break;
                size_t from = below(other.size());
                size_t n = 1 + below(other.size() - from);
                size_t at = below(out.size() + 1);
                out.insert(out.begin() + static_cast<long>(at), other.begin() + static_cast<long>(from),
                           other.begin() + static_cast<long>(from + n));
                break;
            }
            default: {  // copy a run within the input
                if (out.size() < 2) break;
                size_t from = below(out.size());
                size_t n = 1 + below(std::min<size_t>(out.size() - from, 64));
                Bytes run(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(from + n));
                size_t at = below(out.size() + 1);
                out.insert(out.begin() + static_cast<long>(at), run.begin(), run.end());
                break;
            }
        }
    }
    if (out.size() > maxLen) out.resize(maxLen);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long runs = 1000;
    unsigned seed = 1;
    size_t maxLen = 1 << 16;
    std::string keep;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atol(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::atol(argv[++i]));
        } else if (arg == "--max-len" && i + 1 < argc) {
            maxLen = static_cast<size_t>(std::atol(argv[++i]));
        } else if (arg == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else {
            inputs.emplace_back(arg);
        }
    }
    std::vector<Bytes> corpus;
    for (const auto& input : inputs) {
        std::error_code error;
        if (std::filesystem::is_directory(input, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(input)) {
                // Dot files keep empty folders in the repository.
                if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                    files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            for (const auto& file : files) corpus.push_back(readFile(file));
        } else if (std::filesystem::is_regular_file(input, error)) {
            corpus.push_back(readFile(input));
        } else {
            std::fprintf(stderr, "fuzz: no input %s\n", input.c_str());
            return 2;
        }
    }
    for (size_t i = 0; i < corpus.size(); ++i) {
        std::fprintf(stderr, "fuzz: corpus input %zu (%zu bytes)\n", i, corpus[i].size());
        LLVMFuzzerTestOneInput(corpus[i].data(), corpus[i].size());
    }
    std::mt19937 rng(seed);
    for (long run = 0; run < runs; ++run) {
        Bytes input = mutate(corpus, rng, maxLen);
        if (!keep.empty()) {
            std::ofstream(keep + "/last-input", std::ios::binary)
                .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::fprintf(stderr, "fuzz: %zu corpus inputs and %ld mutations (seed %u) ran clean\n", corpus.size(), runs, seed);
    return 0;
}
