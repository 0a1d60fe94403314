// The share kit turns every share's dictionary into JSON for the host.
#include <benchmark/benchmark.h>

#include "ShareKit.h"

namespace {

// Each pass times both directions, writing the JSON and parsing it back. The dictionary for the
// parsed copy is made anew inside the loop, so each parse starts from an empty one, and
// DoNotOptimize keeps the parse result in use.
void shareKitDictionaryToJson(benchmark::State& state) {
    const sharekit::Dictionary content{{"title", "我的画 My picture"},
                                       {"content", "Come and paint with me: https://example.org/hollow-pike"},
                                       {"url", "https://example.org/hollow-pike"},
                                       {"image", "/home/player/.local/share/hollow-pike/1_12_2.png"},
                                       {"type", "2"}};
    for (auto _ : state) {
        std::string json = sharekit::ShareKit::toJson(content);
        sharekit::Dictionary back;
        benchmark::DoNotOptimize(sharekit::ShareKit::fromJson(json, back));
    }
}
BENCHMARK(shareKitDictionaryToJson);

}  // namespace
